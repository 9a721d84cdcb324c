#pragma once

#include "engine/scene/Component.h"

namespace fw {

class Material;

/// How the loading screen comes and goes. Each calls back once, when it is done.
class LoadingFade : public Component {
public:
    virtual void FadeIn(float duration, Action callback) = 0;
    virtual void FadeOut(float duration, Action callback) = 0;
};

/// Plays the clips "open" and "close" of the descendant "Loading", and allows 1 s for either.
class LoadingFade01 : public LoadingFade {
public:
    static LoadingFade01* Create(SceneNode* loadingRoot);

    void FadeIn(float /*duration*/, Action callback) override { Play("open", std::move(callback)); }
    void FadeOut(float /*duration*/, Action callback) override { Play("close", std::move(callback)); }

private:
    void Awake() override;
    void Play(std::string_view clip, Action callback);

    Handle<SceneNode> mLoadingPage;
};

/// Fades the whole picture of the descendant "Camera" through the shader "QmShader/Color".
class LoadingCameraFade : public LoadingFade {
public:
    static LoadingCameraFade* Create(SceneNode* loadingRoot);

    void FadeIn(float duration, Action callback) override { FadeTo(1, 2 * duration, std::move(callback)); }
    void FadeOut(float duration, Action callback) override { FadeTo(0, duration, std::move(callback)); }

private:
    void Awake() override;
    void FadeTo(float alpha, float seconds, Action callback);

    Ref<Material> mMat;
};

}  // namespace fw
