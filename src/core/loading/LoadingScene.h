#pragma once

#include "engine/scene/Component.h"

namespace fw {

class LoadingFade;
class Player;
struct SceneLoad;

inline constexpr const char* kLoadingSceneName = "LoadingScene";
inline constexpr const char* kBlankSceneName = "LoadingBlankScene";
inline constexpr const char* kHubSceneName = "MainSelect";

/// Runs a scene switch: the loading screen comes in, the blank scene frees the old scene's assets, the
/// target loads, and the screen goes out. PBase::IsLoading is true all the while.
///
/// It sits on the one root of the scene "LoadingScene". All that the screen shows must hang below that
/// root, which lives on into the target scene: so nothing there may be named "UI Root" or be tagged as the
/// main camera. See LoadingFade.h for what each kind of fade needs.
class LoadingScene : public Component {
public:
    enum class FadeType { Camera_Fade, Fade_01 };

    /// Ignored while a switch runs. It sets the time scale to 1; an unknown target leads to the hub.
    /// `loading_min_time` is in real seconds.
    static void GotoScene(const std::string& toSceneKey,
                          const std::string& loadingSceneName = kLoadingSceneName, float fade_time = 0.3f,
                          float loading_min_time = 0);

    FadeType LoadingFadeType = FadeType::Fade_01;
    /// Carries a disabled position tweener, which is switched on to fly the pony across.
    Handle<SceneNode> PonyRoot;
    /// The placeholder below PonyRoot that the selected pony replaces.
    Handle<SceneNode> PonyPos;

private:
    void Awake() override;
    void Start() override;
    void LoadNextScene();
    void LoadNextSceneAsync();
    void CheckLoadProgress();
    void LoadComplete();
    void ReleaseSelf();

    static inline float FADE_TIME = 0.4f;
    static inline float LOADING_MIN_TIME = 2;
    static inline std::string ToNextScene;

    Ref<SceneLoad> m_asyncLoading;
    double m_startLoadingTime = 0;
    Handle<LoadingFade> mLoadingFade;
    Handle<Player> mLoadingPony;
};

/// The only content of the scene "LoadingBlankScene": it frees the assets that nothing refers to any more.
class LoadingBlankScene : public Component {
    void Start() override;
};

}  // namespace fw
