#pragma once

#include "core/basics/GameEnums.h"
#include "core/stages/StagePerformer.h"
#include "ponies/Player.h"

namespace fw {

class BoxCollider;
class DragObject;
class MainScene;
class NavAgent;

/// The selected pony in the castle world. It walks and flies where it is sent, wanders when left alone, makes
/// the buildings that hide it fade, and opens the castle puzzle when it is tapped on the ground.
class MainPlayer : public Player {
public:
    enum class PlayerStage {
        Touch,
        StandardIdle,
        StandardRoam,
        EditorIdle,
        NearViewIdle,
        NearViewBodyCaressed,
        BeginFly,
        FlyIdle,
        FlyRoam,
        AdventureFly,
        AdventureIdle,
    };

    /// Hands out its strings in turn.
    class CycleStrings {
    public:
        static CycleStrings PutStrs(std::vector<std::string> strings);
        std::string Push(std::string text) { return mStrs.emplace_back(std::move(text)); }
        /// Empty when the list is.
        std::string GoNext();

    private:
        std::vector<std::string> mStrs;
        std::size_t mIndex = 0;
    };

    /// For SetStage: however young the present stage is.
    static constexpr float kAtOnce = -1;
    /// Where a tap on the pony leads.
    static constexpr const char* kPuzzleScene = "P001";

    /// Builds its collider, agent and stages. Set MainSceneTarget first.
    void Init();

    WorldStage CurSceneStage() const { return mCurSceneStage; }
    void SetCurSceneStage(WorldStage stage);
    NavAgent* Agent() const;

    /// False when the present stage is younger than `minSwitchTime` seconds. True does not promise the
    /// switch: the take-off refuses all.
    bool SetStage(PlayerStage stage, float minSwitchTime);
    /// Walks or flies to the middle of the target's cell, in the scene stages that allow it.
    void MoveTo(Vector3 target);
    /// The answer to a quick tap.
    void Touch();
    /// Strolls to within `radius` of the ground a little below the middle of the view.
    void AutoMovePony(float radius);
    /// Whether it is still under way, in which case it is made to run.
    bool AdjustNavAgentStatus();
    /// Puts it back on its parent's origin, unturned and at scale 1, and leaves its agent off.
    void ReturnToSpawn();

    void PlayStandRndIdleAnimation() { Loop(mIdleRndAniStrs.GoNext()); }
    void PlayFlyRndIdleAnimation() { Loop(mFlyIdleRndAniStrs.GoNext()); }
    void PlayNearViewBodyCaressAnimation() { Loop(mBodyCaressAniStrs.GoNext()); }

    /// Reports touches and drags, and never moves the pony.
    Handle<DragObject> DragObj;
    /// Around the whole body, unlike the slim box that every pony has. It is solid only in flight.
    Handle<BoxCollider> BodyBox;
    Handle<MainScene> MainSceneTarget;

protected:
    void OnTick() override;

private:
    void Loop(std::string_view clip);
    void InitTouches();
    void OnTouchMeBegin();
    void OnMoveMe() { mIsMoved = true; }
    void OnTouchMeEnd();
    void OnBuildUnitCoverMe();

    void InitStages();
    void AddStage(PlayerStage stage, EventStage onEnter, EventStage onUpdate = {});
    /// Loops `baseClip`, and calls `vary` whenever it has come round twice.
    void Idle(std::string baseClip, Action vary);
    void EnterTouch();
    void FinishTouch();
    void VaryStandardIdle();
    void StayInView(const Stage& stage);
    void EnterBeginFly(Stage& stage);

    WorldStage mCurSceneStage = WorldStage::Standard;
    Handle<NavAgent> mAgent;
    CycleStrings mIdleRndAniStrs;
    CycleStrings mFlyIdleRndAniStrs;
    CycleStrings mBodyCaressAniStrs;
    bool mIsTouched = false;
    double mTouchTime = 0;
    bool mIsMoved = false;
    StagePerformer mStage;
    Vector3 mLastNavPosition;
    /// What the camera must see.
    Handle<SceneNode> mCenterPoint;
};

}  // namespace fw
