/*
 * Spawns a shadow quad and a camera at start, then follows the target each update and switches
 * both with the component. Either instance may be missing, so each is tested before use.
 */
#include "toolkit/effects/QuadShadow.h"

#include "core/GameLayers.h"
#include "core/utils/Nodes.h"
#include "engine/render/Camera.h"

namespace fw {
namespace {

const Vector3 kQuadOffset{0, 0.25f, 0};
const Vector3 kQuadAngles{90, 0, -30};
constexpr float kCameraDistance = 10;

}  // namespace

void QuadShadow::SetTarget(SceneNode* target) {
    mTarget = target;
}

void QuadShadow::Start() {
    m_camera = ToolUtils::InstantiateNodeTemplate("ShadowCamera");
    m_quad = ToolUtils::InstantiateNodeTemplate("ShadowQuad");
    if (!m_quad) return;
    m_quad->SetLocalEuler(kQuadAngles);
    m_quad->SetLayer(kEffect3DLayer);
}

void QuadShadow::Show(bool shown) {
    if (m_quad) m_quad->SetActive(shown);
    if (m_camera) m_camera->SetActive(shown);
}

void QuadShadow::Update() {
    if (!mTarget || !Camera::Main()) return;
    if (m_quad) m_quad->SetPosition(mTarget->Position() + kQuadOffset);
    // Backing off 10 units along its own view direction keeps the target in the middle of the
    // picture, whatever way the camera is turned.
    if (m_camera) m_camera->SetPosition(mTarget->Position() - kCameraDistance * m_camera->Forward());
}

}  // namespace fw
