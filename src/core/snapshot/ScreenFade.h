#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace fw {

class MeshRenderer;
class Texture;

/// A full-screen cover of a colour or a picture, drawn by a camera of its own. Its alpha is set in one
/// step; the fade time only chooses which:
///
///                 time > 0                   time <= 0
///     FadeIn      clear, done at once        opaque, done on a later frame
///     FadeOut     opaque, done at once       clear, done on a later frame
///
/// The template "NodeTemplates/_CameraScreenFade" has this component and an orthographic Camera on its
/// root, and a child "_ScreenFade": a unit quad with a MeshRenderer that fills the view at scale 20.
class ScreenFade : public Component {
public:
    enum class FadeMode { FadeIn, FadeOut };
    using OnCompleteDelegate = std::function<void(ScreenFade*)>;

    /// For a fade time: keep the one stored.
    static constexpr float kSameTime = -1;

    /// These give null when the template is missing. The cover appears when it starts.
    static ScreenFade* CreateScreenFadeObject(float cameraDepth);
    static ScreenFade* ShowScreenFade(FadeMode mode, const Color& color, float time,
                                      OnCompleteDelegate onComplete, float cameraDepth);
    /// The picture covers the screen and keeps its shape. `waitTime` delays the callback.
    static ScreenFade* ShowScreenFade(FadeMode mode, const Color& color, Ref<Texture> texture,
                                      float rotationZ, float time, float waitTime,
                                      OnCompleteDelegate onComplete, float cameraDepth);

    /// Fades a started cover again.
    void ShowScreenFade(FadeMode mode, OnCompleteDelegate onComplete, float time);
    /// The cover never removes itself.
    void Release();

private:
    void Start() override { DoFadeInit(); }
    void DoFadeInit();
    Vector3 FittedScale() const;
    void DoFade();
    void OnFadeComplete();
    void InvokeCallback();
    Routine DelayInvokeCallback();

    Color m_fadeColor;
    Ref<Texture> m_texture;
    float m_rotationZ = 0;
    float m_fadeTime = 0;
    float m_waitTime = 0;
    FadeMode m_fadeMode = FadeMode::FadeIn;
    OnCompleteDelegate m_onComplete;
    Handle<MeshRenderer> mQuad;
};

}  // namespace fw
