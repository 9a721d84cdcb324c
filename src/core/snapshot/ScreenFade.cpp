/*
 * Covers the screen with a tinted quad under a camera of its own and calls back when done. The
 * static calls only build the cover from its template and store the request; Start then fits the
 * quad and runs DoFade, which sets the alpha and leads to the callback. The callback receives the
 * cover, which stays until Release.
 */
#include "core/snapshot/ScreenFade.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneNode.h"

namespace fw {
namespace {

const Vector3 kPlainScale{20, 20, 1};

}  // namespace

ScreenFade* ScreenFade::CreateScreenFadeObject(float cameraDepth) {
    SceneNode* node = Resources::Instantiate("NodeTemplates/_CameraScreenFade");
    if (!node) return nullptr;
    node->Get<Camera>()->Depth = cameraDepth;
    return node->Get<ScreenFade>();
}

ScreenFade* ScreenFade::ShowScreenFade(FadeMode mode, const Color& color, float time,
                                       OnCompleteDelegate onComplete, float cameraDepth) {
    return ShowScreenFade(mode, color, nullptr, 0, time, 0, std::move(onComplete), cameraDepth);
}

ScreenFade* ScreenFade::ShowScreenFade(FadeMode mode, const Color& color, Ref<Texture> texture,
                                       float rotationZ, float time, float waitTime,
                                       OnCompleteDelegate onComplete, float cameraDepth) {
    ScreenFade* cover = CreateScreenFadeObject(cameraDepth);
    if (!cover) return nullptr;
    cover->m_fadeColor = color;
    cover->m_texture = std::move(texture);
    cover->m_rotationZ = rotationZ;
    cover->m_fadeTime = time;
    cover->m_waitTime = waitTime;
    cover->m_onComplete = std::move(onComplete);
    cover->m_fadeMode = mode;
    return cover;
}

void ScreenFade::ShowScreenFade(FadeMode mode, OnCompleteDelegate onComplete, float time) {
    m_onComplete = std::move(onComplete);
    m_fadeMode = mode;
    // Only exactly -1 keeps the stored time; another time of 0 or less is stored and makes DoFade
    // take its untimed way.
    if (time != kSameTime) m_fadeTime = time;
    DoFade();
}

void ScreenFade::Release() {
    Node()->Destroy();
}

void ScreenFade::DoFadeInit() {
    SceneNode* quad = Node()->FindChild("_ScreenFade");
    mQuad = quad->Get<MeshRenderer>();
    mQuad->OwnMaterial()->SetMainTexture(m_texture);
    quad->SetLocalScale(m_texture ? FittedScale() : kPlainScale);
    if (m_texture) quad->SetLocalEuler({0, 0, m_rotationZ});
    DoFade();
}

// Grows the picture by the larger of the two ratios, so that it fills both sides. A screen of 800
// by 600 and a picture of 400 by 400 give 2 and 1.5: the picture becomes 800 by 800 and overhangs
// by 100 pixels above and below.
Vector3 ScreenFade::FittedScale() const {
    const Vector2 screen = Screen::Size();
    const Vector2 picture(m_texture->Width(), m_texture->Height());
    // At a quarter turn the picture's width runs along the screen's height, so the screen's sides
    // are swapped. Other angles are measured as if unturned.
    const bool isTurned = std::abs(m_rotationZ) == 90 || std::abs(m_rotationZ) == 270;
    const Vector2 growth = (isTurned ? Vector2(screen.y, screen.x) : screen) / picture;
    const Vector2 overhang = (picture * std::max(growth.x, growth.y) - screen) / 2.0f;

    const Camera* camera = Node()->Get<Camera>();
    const auto local = [&](Vector2 pixel) { return Node()->ToLocal(camera->ScreenToWorld({pixel, 0})); };
    return {Vector2(local(screen + overhang) - local(-overhang)), 1};
}

void ScreenFade::DoFade() {
    const bool isTimed = m_fadeTime > 0;
    // FadeOut with a time compares true with true, FadeIn without one false with false; both are
    // opaque.
    const bool isOpaque = (m_fadeMode == FadeMode::FadeOut) == isTimed;
    if (mQuad) mQuad->OwnMaterial()->SetMainColor(m_fadeColor.WithAlpha(isOpaque ? 1 : 0));

    if (isTimed) return OnFadeComplete();
    // Taken even for a wait of 0, as the routine is what moves the callback to a later frame.
    StartRoutine(DelayInvokeCallback());
}

void ScreenFade::OnFadeComplete() {
    if (!m_onComplete) return;
    if (m_waitTime <= 0) return InvokeCallback();
    StartRoutine(DelayInvokeCallback());
}

void ScreenFade::InvokeCallback() {
    // A copy, as the callback may set the next one.
    if (const OnCompleteDelegate callback = m_onComplete) callback(this);
}

Routine ScreenFade::DelayInvokeCallback() {
    co_await Wait::Seconds(m_waitTime);
    InvokeCallback();
}

}  // namespace fw
