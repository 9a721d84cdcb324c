#pragma once

#include "core/basics/GameEnums.h"
#include "core/loading/LoadingScene.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"

namespace fw {

class DialogBox;
class Panel;
class PlayerInfoBox;
class Snapshot;
class Texture;

/// The controller of a scene; each game scene has exactly one. It builds the shared furniture, keeps
/// touches off until the loading screen has gone, picks the music and takes snapshots. Overrides of the
/// life-cycle and snapshot hooks call the base first.
///
/// The scene must hold a main camera and "UI Root" with its camera and the anchors "Screen_TopLeft",
/// "Screen_Top", "Screen_TopRight", "Screen_BottomLeft" and "Screen_Center". Build the controller after
/// them. The templates it loads, all in "UI/Base/NodeTemplates/":
///  - "MainGoback": the children "Goback" and "Photo" and a descendant "Pause", each with a Button.
///  - "SnapshotWaterMark": a descendant "Texture" with a texture widget, which is given the picture at the
///    size of the screen; the watermark over it, under an anchor "WatermarkAnc". It must be drawn over all
///    other interface.
///  - "Snapshot" and "DialogBox": see those classes, and PlayerInfoBox.
class PBase : public Component {
public:
    /// The depth of the panel that swallows touches.
    static constexpr int kEventMaskDepth = 999;
    static constexpr const char* kGameMenuTemplate = "UI/Base/NodeTemplates/MainGoback";

    static inline PageNumber LastLoadedPage = PageNumber::None;
    /// True while a scene switch runs.
    static inline bool IsLoading = false;

    virtual PageNumber GetPageNum() const = 0;
    std::string QueryCurrentPage() const { return std::string(PageName(GetPageNum())); }

    /// False puts up a mask that swallows every touch.
    void SetSceneTouchEnable(bool enable);
    bool IsSceneTouchEnabled() const;
    void GotoScene(const std::string& sceneName, const std::string& loadingSceneName = kLoadingSceneName);
    void GoToPlayScene();
    static void HideAds();
    static void CloseTheMultiTouch();
    static void OpenTheMultiTouch();
    void PlayBackgroundMusic() const;

    // Each move first kills the node's tweens.

    /// To a world position and world Euler angles.
    void Move(SceneNode* start, const Vector3& pos, const Vector3& rot, float duration, float delay,
              Action callback, Ease easeType);
    /// To where `dest` is now.
    void Move(SceneNode* start, const SceneNode* dest, float duration, float delay, Action callback,
              Ease easeType);
    /// To a local position, without turning.
    void Move(SceneNode* start, const Vector3& pos, float duration, float delay, Action callback,
              Ease easeType);
    void MoveCamera(const SceneNode* dest, float duration, Action callback, Ease easeType);
    /// Slides the info box back to its place, or off the screen.
    void ShowPlayerInfo(bool bshow);

    /// The handlers of the game menu's buttons.
    virtual void OnClickGoback() {}
    virtual void OnClickPause() {}
    void OnClickTakePhoto();

    Handle<Snapshot> mSnapshot;
    Handle<SceneNode> mSnapshotWaterMark;
    Handle<Panel> mEventMask;
    /// Empty on a page without a menu.
    Handle<SceneNode> mGameMenu;
    Handle<DialogBox> mDialogBox;
    Handle<PlayerInfoBox> mPlayerInfoBox;

protected:
    virtual void SuperAwake();
    virtual void SuperStart();
    /// Once, when the loading screen has gone: play starts here.
    virtual void OnFinishLoading() {}
    virtual void SuperDestroy() {}

    /// A page with a menu calls CreateGameMenu here.
    virtual void AutoInitLeftTopButton() {}
    virtual void AutoInitSnapShot();
    void CreateGameMenu(std::string_view nodeTemplateName);

    /// Runs shortly after OnClickTakePhoto: CaptureScene, then ShowWithWatermark.
    virtual void DoSnapshot();
    /// Calls OnNotifySnapshotBefore, sounds the shutter and captures the main camera.
    void CaptureScene();
    /// Stamps the capture, shows it in the viewer and calls OnNotifySnapshotAfter. `crop`, when given,
    /// supplies the picture to show in its place.
    void ShowWithWatermark(std::function<Ref<Texture>()> crop = {});
    virtual void OnNotifySnapshotBefore();
    virtual void OnNotifySnapshotAfter();
    virtual void OnNotifySnapshotClose();

private:
    void Awake() final;
    void Start() final;
    /// Kills all tweens and stops the sound effects before SuperDestroy.
    void OnDestroy() override;
    void OnIsLoadingCheck();
    static void OnTickPerSecond();
    void OnSnapshotClickClose() { OnNotifySnapshotClose(); }

    void AutoInitSnapShotWatermark();
    void AutoInitEventMask();
    void AutoInitDialogBox();
    void InitPlayerInfoBox();
};

}  // namespace fw
