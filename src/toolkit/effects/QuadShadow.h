#pragma once

#include "engine/scene/Component.h"

namespace fw {

/// Keeps instances of "ShadowQuad" and "ShadowCamera" with a target. They are roots of their own, and stay
/// in the scene, switched off, when this goes.
class QuadShadow : public Component {
public:
    void SetTarget(SceneNode* target);

private:
    void Start() override;
    void OnEnable() override { Show(true); }
    void OnDisable() override { Show(false); }
    void Update() override;
    void Show(bool shown);

    Handle<SceneNode> m_camera;
    Handle<SceneNode> m_quad;
    Handle<SceneNode> mTarget;
};

}  // namespace fw
