// What happens at the castle, before, between and after the two games.

#include "core/progress/GameManager.h"
#include "engine/render/Camera.h"
#include "games/castle_puzzle/PuzzleGame.h"
#include "ponies/Player.h"
#include "toolkit/popups/DialogBox.h"

namespace fw {
namespace {

using namespace puzzle;

constexpr float kLineTime = 3;
constexpr float kShortLineTime = 2;
constexpr float kApproachTime = 1;
constexpr float kArrivalTime = 1.5f;
constexpr float kDoorTime = 1;
const Vector3 kOpenLeaf{0, -90, 0};
constexpr float kTurnTime = 1;
constexpr float kTakeOffDelay = 0.5f;
constexpr float kDepartureTime = 6;

constexpr float kRewardDelay = 3;
constexpr int kRewardExp = 10;
constexpr int kRewardGems = 50;

}  // namespace

void P001Scene::Say(Line line, float seconds) {
    // The enum value is the row itself: Arrival is 1103, so DoorOpens is 1105. Without a dialog
    // box the line is skipped.
    if (mDialogBox)
        mDialogBox->Show(GameManager::Instance().GetString(static_cast<int>(line)), seconds, true);
}

void P001Scene::PlacePony(SceneNode* parent, const Vector3& localPosition, const Vector3& localEuler) {
    SceneNode* pony = mPony->Node();
    // A move still running would pull the pony away from its new place.
    Tweens::Kill(pony);
    pony->SetParent(parent, false);
    pony->SetLocalPosition(localPosition);
    pony->SetLocalEuler(localEuler);
}

void P001Scene::LoopPonyClip(std::string_view clip, float fade) {
    mPony->PlayAnimation(clip, WrapMode::Loop, fade, Entity::kDefaultCompletion);
}

// Starts a chain in which each step begins the next from its callback: the camera approaches, the
// pony flies in, and the end of its line leads to the cups. The pony stays hidden until the camera
// has arrived.
void P001Scene::BeginStory() {
    for (SceneNode* other : {mPart01, mPart02, mPart03, mLoading}) other->SetActive(false);
    mAniEventRoot = SceneNode::Find("AniEventController");
    mPony = Player::Replace(SceneNode::Find("Common")->FindDescendant("PonyRoot"));
    mPony->Node()->SetActive(false);
    SetActivePart(mPartMain, mPartMainCamera);
    Say(Line::Arrival, kLineTime);
    Move(
        mPartMainCamera->Node(), mPartMain->FindDescendant("CamStart"), kApproachTime, 0,
        [this] { MoveToStartPos(); }, Ease::Linear);
}

void P001Scene::MoveToStartPos() {
    mPony->Node()->SetActive(true);
    LoopPonyClip(kFlightClip, kQuickFade);
    const auto arrive = [this] {
        LoopPonyClip(kHoverClip, kSlowFade);
        // With no box there is no hide event to wait for, so the story goes on at once.
        if (!mDialogBox) return HideDialogCallback();
        Say(Line::FindKeys, kShortLineTime);
        // Added after the line is shown, so the hiding of an earlier line cannot start the cups.
        mDialogBox->HideDialogCallback.Add(this, [this] { HideDialogCallback(); });
    };
    Move(mPony->Node(), mPartMain->FindDescendant("StartPos"), kArrivalTime, 0, arrive, Ease::Linear);
}

void P001Scene::HideDialogCallback() {
    GotoNextPart(mPart03, mPart03Camera);
    // The same event follows later lines too; a listener left here would send the player back to
    // the cups after them.
    if (mDialogBox) mDialogBox->HideDialogCallback.Remove(this);
}

void P001Scene::ResumeStory() {
    const SceneNode* place = mPartMain->FindDescendant("StartPos");
    // The marker's world position is converted because the pony becomes a child of the castle.
    PlacePony(mPartMain, mPartMain->ToLocal(place->Position()), place->Euler());
    LoopPonyClip(kHoverClip, 0);
    mPony->ResetPos();
    if (SceneNode* bubble = mPony->DialogTips()) bubble->SetActive(false);

    // The exchange clears the flag as it reads it, so the door opens once and a later return can
    // reach the farewell. With neither flag set, the pony just hovers at its place.
    if (std::exchange(bPart03Com, false)) {
        Say(Line::DoorOpens, kLineTime);
        OpenCastleDoor();
    } else if (bPart02Com) {
        Say(Line::Goodbye, kLineTime);
        MoveToEndPos();
    }
}

void P001Scene::OpenCastleDoor() {
    const auto open = [this](std::string_view leaf) {
        return Tweens::TurnLocal(mPartMain->FindDescendant(leaf), kOpenLeaf, kDoorTime).SetDelay(kLineTime);
    };
    open("Castle01_b02");
    // Both leaves wait out the 3 second line and turn for 1 second, so the potions follow after 4.
    // Just one leaf carries the callback, or the change of part would start twice.
    open("Castle01_b01").SetOwner(this).OnComplete([this] { GotoNextPart(mPart02, mPart02Camera); });
}

void P001Scene::MoveToEndPos() {
    LoopPonyClip(kFlightClip, kQuickFade);
    // The goal is the pony's own position, so it turns on the spot to zero rotation before it
    // leaves.
    Move(
        mPony->Node(), mPony->Node()->Position(), kZero, kTurnTime, 0, [this] { FlyAway(); }, Ease::Linear);
}

void P001Scene::FlyAway() {
    // The ending is claimed before the flight, which makes OnClickGoback ignore clicks while the
    // pony is on its way.
    CompleteGame(kRewardDelay, kRewardExp, kRewardGems, true);
    const auto hover = [this] { LoopPonyClip(kHoverClip, kSlowFade); };
    // `hover` is captured by value because this callback runs long after FlyAway has returned.
    const auto arrive = [this, hover] {
        Move(mPony->Node(), mPony->Node()->Position(), kZero, kTurnTime, 0, hover, Ease::Linear);
        hover();
    };
    Move(mPony->Node(), mPartMain->FindDescendant("EndPos"), kDepartureTime, kTakeOffDelay, arrive,
         Ease::Linear);
}

}  // namespace fw
