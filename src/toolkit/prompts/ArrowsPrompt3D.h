#pragma once

#include "engine/scene/Component.h"

namespace fw {

class Material;
class ParticleControl;

/// An arrow head that bobs and spins above something in the world. It starts unseen.
class ArrowsPrompt3D : public Component {
public:
    static ArrowsPrompt3D* Generate();

    void Show(SceneNode* parent, const Vector3& offset = {});
    void Hide();

private:
    void Awake() override;
    void FadeTo(float alpha);

    Handle<Material> mLook;
    Handle<ParticleControl> mParticle;
};

}  // namespace fw
