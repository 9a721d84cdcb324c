// Idling, and the stages in which a hub pony walks the lawn.

#include "core/utils/Chance.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/physics/Collider.h"
#include "ponies/hub/MainSceneSelect.h"
#include "ponies/hub/RandomPoints.h"
#include "ponies/hub/SelectPlayerAI.h"
#include "tables/PlayerTemplate.h"

namespace fw {
namespace {

using namespace PonyStage;

constexpr std::string_view kIdleClip = "0004_Idle";
constexpr std::string_view kWalkClip = "0002_Walk";
constexpr std::string_view kRunClip = "0003_Run";

constexpr float kSettleFade = 0.6f;
constexpr float kFade = 0.3f;
constexpr float kGaitFade = 0.15f;
constexpr float kQuickFade = 0.1f;
/// A clip of the deck gives way early.
constexpr float kEarlyCompletion = 0.6f;
/// After this many loops of the plain idle clip a pony always does something else.
constexpr int kMostIdleLoops = 3;
/// One time in this many, a pony that might stroll off stays.
constexpr int kStayOdds = 3;

/// A pony draws another roam point when the first is this near to someone else's place.
constexpr float kStandingRoom = 0.9f;
// Bounds the search on a crowded lawn; the last point drawn is used even if it is taken.
constexpr int kMostDraws = 24;

constexpr float kArrivalDistance = 0.03f;
// Just after a stage starts there may be no path yet, and HasArrived counts that as arrival. This
// wait keeps a pony from halting before it has set off.
constexpr float kLeastWalkTime = 0.3f;
constexpr float kFullSpeed = 1;
constexpr float kStrollSpeed = 0.25f;
constexpr float kStrollDistance = 2;

// Each pair leaves a gap, so that speed and gait do not flicker.
constexpr float kCreepSpeed = 0.2f;
// With less than 0.4 to go the pony creeps, with more than 0.6 it hurries, and at 0.5 it keeps the
// speed it had.
constexpr float kCreepBelow = 0.4f;
constexpr float kHurryAbove = 0.6f;
// Works the same way for the clips: at a pace of 0.6 whichever of walk and run is playing goes on.
constexpr float kWalkBelowSpeed = 0.5f;
constexpr float kRunAboveSpeed = 0.7f;

constexpr float kCallSpeed = 1.5f;
constexpr int kCallPriority = 10;
constexpr float kCallCreepBelow = 0.5f;
constexpr float kLeastCallTime = 1;

// The walking stages do their setup in the first update and not at the start, so the agent comes
// on only after setOut has switched the obstacle off.
bool IsFirstUpdate(const Stage& stage) {
    return stage.LoopTimes() == 1;
}

}  // namespace

// Registers the stages with their start, update and end. Walking swaps the obstacle for the agent,
// and `stand` swaps them back in the opposite order, so the pony does not navigate around its own
// obstacle.
void SelectPlayerAI::AddRoamingStages() {
    const auto setOut = [this](fw::Stage&) { mObstacle->SetEnabled(false); };
    const auto stand = [this](fw::Stage&) {
        mAgent->SetEnabled(false);
        mObstacle->SetEnabled(true);
    };
    const auto idle = [this](fw::Stage&) {
        // An index at the end of the deck makes PlayNextOfDeck shuffle first, so each idle stage
        // starts with a fresh deck.
        _idleAnimationIndex = _idleAnimations.size();
        PlayNextOfDeck(kSettleFade);
        OnAnimationCompletedWithName.Add(
            this, [this](const std::string& name, Entity*, int loops) { OnIdleCompleted(name, loops); });
    };
    const auto runAway = [this](fw::Stage& stage) {
        // Walks once to a point outside the centre area. Arrival requests nothing, so the stage
        // lasts until another one is requested.
        if (IsFirstUpdate(stage)) WalkToRandomPoint(RandomPoints::OutSide);
    };
    mStage.Add(kIdle, idle, {}, [this](fw::Stage&) { StopListening(); });
    mStage.Add(
        kAIRoam, setOut, [this](fw::Stage& stage) { UpdateAIRoam(stage); }, stand);
    mStage.Add(
        kFreeRoam, setOut, [this](fw::Stage& stage) { UpdateFreeRoam(stage); }, stand);
    mStage.Add(
        kBeCall, setOut, [this](fw::Stage& stage) { UpdateBeCall(stage); },
        [this](fw::Stage&) { mAgent->SetEnabled(false); });
    mStage.Add(kRunAway, setOut, runAway, {});
}

// Deals the ten clips one after another and shuffles when all are used. Clips that are listed
// several times come up that much more often.
void SelectPlayerAI::PlayNextOfDeck(float fade) {
    if (_idleAnimationIndex == _idleAnimations.size()) {
        _idleAnimationIndex = 0;
        RndStrs(_idleAnimations);
    }
    Loop(_idleAnimations[_idleAnimationIndex++], fade, kEarlyCompletion);
}

void SelectPlayerAI::OnIdleCompleted(const std::string& name, int loops) {
    // Every other clip of the deck is followed by the plain idle clip, and only that one leads on
    // to a decision.
    if (name != kIdleClip) return Loop(kIdleClip, kFade);
    // The draw is 0, 1 or 2. After one loop the pony goes on idling for 1 and 2, after two loops
    // only for 2, and after three loops for none, so the chance shrinks from two thirds to one
    // third to nothing.
    if (ToolUtils::RandomInt(kMostIdleLoops) >= loops) return;
    // A selected pony stays put, as does one that touches the busy selected pony. The others stay
    // when the draw is 2, which is one time in three, and stroll off otherwise.
    if (mSelected || IsBlocked() || ToolUtils::RandomInt(kStayOdds) == kStayOdds - 1) {
        PlayNextOfDeck(kFade);
    } else {
        mStage.SetNextStage(kAIRoam);
    }
}

void SelectPlayerAI::UpdateAIRoam(const fw::Stage& stage) {
    if (IsFirstUpdate(stage)) return WalkToRandomPoint(RandomPoints::CenterArea | RandomPoints::OutSide);
    // Besides arriving, running into the busy selected pony also ends the stroll.
    if ((HasArrived() || IsBlocked()) && stage.TickTime() > kLeastWalkTime) Halt();
}

void SelectPlayerAI::WalkToRandomPoint(std::uint32_t tags) {
    auto index = mRandomPoints->RandomQuery(tags);
    // The first draw is made above, so this adds at most 23 more. It also ends when no point
    // carries the tags, and then the agent gets no new destination.
    for (int draw = 1; index && draw < kMostDraws && IsTaken(mRandomPoints->Points()[*index].Pos); ++draw) {
        index = mRandomPoints->RandomQuery(tags);
    }
    mAgent->SetEnabled(true);
    if (index) AgentGotoDestion(*index);
}

// Looks at the others' destinations instead of their positions, so a place counts as taken from
// the moment somebody sets off for it. Without a scene nothing is taken.
bool SelectPlayerAI::IsTaken(const Vector3& place) const {
    return MainScene_ && std::ranges::any_of(MainScene_->Players(), [&](const SelectPlayerAI* other) {
               return other != this && glm::distance(other->mAgent->Destination(), place) < kStandingRoom;
           });
}

void SelectPlayerAI::AgentGotoDestion(int index) {
    const Vector3 here = Node()->Position();
    Vector3 goal = mRandomPoints->Points()[index].Pos;
    // Takes the pony's own height, so that the distance below is measured on the flat. A goal 1.5
    // away is strolled to at 0.25, one 3 away is walked to at 1.
    goal.y = here.y;
    mAgent->Speed = glm::distance(here, goal) < kStrollDistance ? kStrollSpeed : kFullSpeed;
    Loop(kWalkClip, kFade);
    mAgent->SetDestination(goal);
}

void SelectPlayerAI::UpdateFreeRoam(const fw::Stage& stage) {
    mAgent->SetEnabled(true);
    // Sent in every update, because DestPos may be changed while the pony is running.
    mAgent->SetDestination(DestPos);
    if (IsFirstUpdate(stage)) {
        mAgent->Speed = kFullSpeed;
        return Loop(kRunClip, kGaitFade);
    }
    if (HasArrived() && stage.TickTime() > kLeastWalkTime) return Halt();

    const float remaining = mAgent->RemainingDistance();
    if (remaining < kCreepBelow) mAgent->Speed = kCreepSpeed;
    if (remaining > kHurryAbove) mAgent->Speed = kFullSpeed;
    // The clip follows the actual velocity and not the speed asked for, so a pony that is held up
    // walks instead of running on the spot. Testing what is playing keeps the clip from being
    // started anew in every frame.
    const float pace = glm::length(mAgent->Velocity());
    if (pace < kWalkBelowSpeed && !IsPlaying(kWalkClip)) Loop(kWalkClip, kGaitFade);
    if (pace > kRunAboveSpeed && !IsPlaying(kRunClip)) Loop(kRunClip, kGaitFade);
}

// Runs to the centre point and reports from there. After the first update, a missing path means
// that the pony has come or cannot come, and both are treated alike.
void SelectPlayerAI::UpdateBeCall(const fw::Stage& stage) {
    const PlayerTemplate& clips = *Template();
    if (IsFirstUpdate(stage)) {
        const auto center = mRandomPoints->RandomQuery(RandomPoints::CenterPoint);
        Loop(clips.Run, kFade);
        mAgent->SetEnabled(true);
        if (center) mAgent->SetDestination(mRandomPoints->Points()[*center].Pos);
        mAgent->AvoidancePriority = kCallPriority;
        mAgent->Speed = kCallSpeed;
    } else if (!mAgent->HasPath()) {
        // The path may take a moment to appear, so its absence counts only after a second. From
        // then on the event is raised in each update without a path, until the stage is changed.
        if (stage.TickTime() >= kLeastCallTime) {
            mAgent->Stop();
            OnBeCalled.Raise(this);
        }
        Loop(clips.Idle, kQuickFade, kEarlyCompletion);
    } else if (!IsPlaying(clips.Run)) {
        // Reached when a path turns up after the idle clip has taken over. The run starts again,
        // and a pony less than 0.5 from the goal creeps there.
        const bool isNear = mAgent->RemainingDistance() < kCallCreepBelow;
        if (isNear) mAgent->Speed = kCreepSpeed;
        Loop(clips.Run, isNear ? kFade : kQuickFade);
    }
}

// Having no path counts as arrival too, so a pony that found no way does not wait for ever.
bool SelectPlayerAI::HasArrived() const {
    return !mAgent->HasPath() || mAgent->RemainingDistance() < kArrivalDistance;
}

bool SelectPlayerAI::IsBlocked() const {
    SelectPlayerAI* selected = MainScene_ ? MainScene_->SelectPlayer() : nullptr;
    // An idle selected pony blocks nobody; the others may stand close to it and still stroll off.
    if (!selected || selected->Stage().GetCurStage() == kIdle) return false;
    return Node()->Get<Collider>()->WorldBounds().Intersects(
        selected->Node()->Get<Collider>()->WorldBounds());
}

// Only requests idle; the end of the walking stage then swaps the agent for the obstacle.
void SelectPlayerAI::Halt() {
    mAgent->Stop();
    mStage.SetNextStage(kIdle);
}

}  // namespace fw
