#pragma once

#include <array>

#include "core/basics/GameEnums.h"
#include "core/stages/StagePerformer.h"
#include "ponies/Player.h"

namespace fw {

class MainSceneSelect;
class NavAgent;
class NavObstacle;
class RandomPoints;

/// The stages of a pony in the hub.
namespace PonyStage {

inline constexpr const char* kIdle = "Idle";
/// Strolls to a roam point.
inline constexpr const char* kAIRoam = "AIRoam";
/// Runs to DestPos.
inline constexpr const char* kFreeRoam = "FreeRoam";
/// Runs to the centre point and waits there.
inline constexpr const char* kBeCall = "BeCall";
/// Cheers, and then is free again.
inline constexpr const char* kLyingOnScreenLeave = "LyingOnScreenLeave";
inline constexpr const char* kLyingOnScreen = "LyingOnScreen";
inline constexpr const char* kLyingOnScreenIdle = "LyingOnScreenIdle";
inline constexpr const char* kLyingOnScreenTouch = "LyingOnScreenTouch";
inline constexpr const char* kRunAway = "RunAway";
inline constexpr const char* kRunAwayIdle = "RunAwayIdle";
inline constexpr const char* kAIFlyRoam = "AIFlyRoam";

}  // namespace PonyStage

/// A pony of the hub. Left alone it plays a shuffled deck of idle clips and now and then strolls off; the
/// hub steers it by requesting stages. It walks with an agent and stands as an obstacle to the others.
class SelectPlayerAI : public Player {
public:
    using Event = fw::Event<void(SelectPlayerAI* pony)>;

    static SelectPlayerAI* Replace(int key, SceneNode* placeholder) {
        return Player::Replace<SelectPlayerAI>(key, placeholder);
    }

    StagePerformer& Stage() { return mStage; }
    bool Selected() const { return mSelected; }
    void SetSelected(bool selected);
    void SetRandomPoints(RandomPoints* points);
    /// Plays the clip as its answer to being petted.
    void TouchDog(std::string clip);

    void OnClickSelf();
    void OnDoubleClickSelf();

    // The call bubble, which exists once InitTips has made it.

    void InitTips();
    /// Opens it with its child of that name showing.
    void ShowTips(std::string_view name);
    void HideTips();
    void HideCallObject();
    void OnClickTips();
    PageNumber QueryCurTips() const { return mCurTip; }
    bool IsCallObjShowed() const { return mCallObjShowed; }

    static void SetSceneNodeY(SceneNode* node, float y);

    /// A double tap while it is selected.
    Event OnTouchTips;
    /// A tap while it is not.
    Event OnSelected;
    /// In every frame in which it has come to the call, or has given up.
    Event OnBeCalled;
    Handle<MainSceneSelect> MainScene_;
    /// Where the stage FreeRoam leads; it may change on the way.
    Vector3 DestPos{std::numeric_limits<float>::lowest()};

protected:
    void SuperAwake() override;
    void SuperStart() override;
    void OnTick() override;

private:
    static constexpr int kUsualPriority = 50;

    void AddRoamingStages();
    void AddPosingStages();
    void ListenForTaps(SceneNode& node);

    void Loop(std::string_view clip, float fade, float completion = kDefaultCompletion);
    /// Calls `next` at the first completion, unless the stage ends before.
    void WhenCompleted(Action next);
    void StopListening();

    void OnIdleCompleted(const std::string& name, int loops);
    void PlayNextOfDeck(float fade);

    void UpdateAIRoam(const fw::Stage& stage);
    void UpdateFreeRoam(const fw::Stage& stage);
    void UpdateBeCall(const fw::Stage& stage);
    void WalkToRandomPoint(std::uint32_t tags);
    /// Whether another pony stands there or is on its way there.
    bool IsTaken(const Vector3& place) const;
    void AgentGotoDestion(int index);
    bool HasArrived() const;
    /// Whether it touches the selected pony while that is busy.
    bool IsBlocked() const;
    void Halt();

    bool mSelected = false;
    Handle<NavAgent> mAgent;
    Handle<NavObstacle> mObstacle;
    StagePerformer mStage;
    Handle<SceneNode> mCallBubble;
    PageNumber mCurTip = PageNumber::None;
    bool mCallObjShowed = false;
    Handle<SceneNode> mSelectedFx;
    std::string mTouchAni;
    Handle<RandomPoints> mRandomPoints;
    std::array<std::string, 10> _idleAnimations{"0006_Itemget", "0004_Idle",   "0004_Idle", "0008_Win",
                                                "0007_Lose",    "0004_Idle",   "0008_Win",  "0004_Idle",
                                                "0006_Itemget", "0006_Itemget"};
    std::size_t _idleAnimationIndex = 0;
};

}  // namespace fw
