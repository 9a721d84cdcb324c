#pragma once

#include "content/dresses/Garment.h"
#include "engine/render/MeshRenderer.h"

namespace fw::content::pony {

/// Ponies that are made below this node fill the screen, and get four times their triangles for it.
class CloseUp : public Component {};

/// Shows a look, which is not made before the node is first switched on.
class Worn : public SkinnedMeshRenderer {
public:
    std::function<Ref<Look>()> Source;

protected:
    void Awake() override;

private:
    Ref<Look> mLook;
};

/// A face, which blinks and shows the mood that the clips set.
class WornFace : public Worn {
public:
    Handle<SceneNode> Mood;
    /// Ponies with different numbers do not blink together.
    int Number = 0;

    void Submit(DrawList& list) override;
};

}  // namespace fw::content::pony
