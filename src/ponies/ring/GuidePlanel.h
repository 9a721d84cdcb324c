#pragma once

#include "engine/scene/Component.h"

namespace fw {

class Material;

/// The first-run hint: a halo around what to touch, or a finger that shows a swipe. It takes no touches.
/// The template "Entities/Other/NodeTemplate/UIGuide" has the children "Circle" and "Finger" and, anywhere,
/// a MeshRenderer on "Quad", which fades in. Positions are world positions in the interface.
class GuidePlanel : public Component {
public:
    enum class Finger_Move { Up, Down, Left, Right };

    /// A new hint under "UI Root", which becomes the current one; earlier ones stay as they are.
    static GuidePlanel* Show(const Vector3& pos, bool finger, Finger_Move move);
    /// These two act on the current hint, if there is one.
    static void Hide();
    static void ShowNext(const Vector3& pos);

    /// The finger ignores `pos`.
    void Display(const Vector3& pos);
    void OnMove(Finger_Move move);

private:
    void Awake() override;

    static inline Handle<GuidePlanel> gp;
    static inline bool isFinger = false;
    static inline Finger_Move curFingerMove = Finger_Move::Up;

    Handle<SceneNode> circle;
    Handle<SceneNode> finger;
    Handle<Material> mSubRenderMat;
};

}  // namespace fw
