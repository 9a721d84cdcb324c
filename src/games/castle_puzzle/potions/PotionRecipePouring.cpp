// A potion's way from the shelf to the bottle and back.

#include "core/sound/Common.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "games/castle_puzzle/potions/P001GameBox.h"
#include "games/castle_puzzle/potions/PotionRecipe.h"
#include "ponies/Player.h"

namespace fw {
namespace {

using namespace puzzle;

constexpr std::string_view kHolding = "OnPotionHolding";
constexpr float kHoldingInterval = 0.1f;
/// A potion this near to the stand pours by itself.
constexpr float kPouringReach = 0.5f;
const Vector3 kPouringTilt{0, 180, -50};
constexpr float kFlightTime = 1;
constexpr float kTiltTime = 0.5f;
constexpr float kPouringTime = 1;
constexpr float kEffectWait = 1;
constexpr float kSettleTime = 0.25f;

SceneNode* WaterOf(const DragObject* potion) {
    return potion->Node()->FindDescendant("Water_01");
}

void RunEffect(const SceneNode* effect, bool plays) {
    for (ParticleSystem* system : effect->GetAllInChildren<ParticleSystem>())
        plays ? system->Play() : system->Stop();
}

}  // namespace

// The number stays on the drag as its Tag, from which the later handlers build the names of this
// potion's effects and pouring place.
void PotionRecipe::WirePotions() {
    for (int number = 1; number <= kPotionCount; ++number) {
        auto* drag = Numbered(mPotionRoot, "PR_Potion_0", number)->Add<DragObject>();
        drag->TouchEffectPositionBy = kZero;
        drag->TouchEffectRotationBy = kZero;
        drag->Tag = number;
        Listen(drag->OnTouchBegin, &PotionRecipe::OnPotionTouchBegin);
        Listen(drag->OnTouchEnd, &PotionRecipe::OnPotionTouchEnd);
        Listen(drag->OnGoBack, &PotionRecipe::OnPotionGoback);
        WaterOf(drag)->SetActive(false);
    }
}

void PotionRecipe::SetPotionTouchEnable(bool enable) {
    EnableCollider(mPotionRoot, enable);
}

// Remembers the pose for the flight back: a world position and local angles, the form in which
// Pour hands them to Move. From here on OnPotionHolding checks the distance every 0.1 s.
bool PotionRecipe::OnPotionTouchBegin(DragObject* sender) {
    Common::PlaySoundEffect("Common:Hit001");
    startPos = sender->Node()->Position();
    startRot = sender->Node()->LocalEuler();
    mPotionRight = Numbered(PotionPos, "Potion_RightParticle_0", sender->Tag);
    mPotionWrong = Numbered(PotionPos, "Potion_WrongParticle_0", sender->Tag);
    // The right effect goes to the place of the scene's mPotionID, not to one chosen by the
    // touched potion's Tag. Without such a place it stays where it was.
    if (const SceneNode* curRightPos = Numbered(PotionPos, "RightPos_0", Scene().mPotionID))
        mPotionRight->SetPosition(curRightPos->Position());
    mPotionWrong->SetLocalPosition(kZero);
    mTouchingDrag = sender;
    CancelCalls(kHolding);
    CallEvery(kHolding, kHoldingInterval, kHoldingInterval, [this] { OnPotionHolding(); });
    return false;
}

bool PotionRecipe::OnPotionTouchEnd(DragObject* sender) {
    CancelCalls(kHolding);
    PlayPourEffect(false, false);
    mTouchingDrag = nullptr;
    WaterOf(sender)->SetActive(false);
    return false;
}

bool PotionRecipe::OnPotionGoback(DragObject* sender) {
    WaterOf(sender)->SetActive(false);
    return false;
}

void PotionRecipe::OnPotionHolding() {
    const Handle<DragObject> drag = mTouchingDrag;
    if (!drag || glm::distance(drag->Node()->Position(), PotionPos->Position()) >= kPouringReach) return;
    CancelCalls(kHolding);
    drag->RemoveEventFocus();
    drag->SetEnabled(false);
    SetPotionTouchEnable(true);
    MoveToPourPos(drag, [this, drag] { Settle(drag); });
}

// Each step starts in the callback of the one before: flight, tilt, Pour. The given call is handed
// along, so that it runs after the potion has flown back.
void PotionRecipe::MoveToPourPos(DragObject* drag, Action call) {
    const auto tilt = [this, drag, call] {
        Tweens::TurnLocal(drag->Node(), kPouringTilt, kTiltTime)
            .SetOwner(this)
            .OnComplete([this, drag, call] { Pour(drag, call); });
    };
    Scene().Move(drag->Node(), Numbered(PotionPos, "PourPos_0", drag->Tag), kFlightTime, 0, tilt,
                 Ease::Linear);
}

// The steps run in the reverse order of the text: first the move at the end, then flyBack, then
// release.
void PotionRecipe::Pour(DragObject* drag, Action call) {
    WaterOf(drag)->SetActive(true);
    WaterOf(drag)->Get<ParticleSystem>()->Play();
    const auto release = [this, drag, call] {
        drag->SetEnabled(true);
        call();
        Scene().SetSceneTouchEnable(true);
    };
    const auto flyBack = [this, drag, release] {
        WaterOf(drag)->SetActive(false);
        // The verdict asks only whether the name is in the formula. A right potion poured twice
        // gets the right effect again, though TakeResult counts it once.
        PlayPourEffect(true, PlaceInFormula(drag->Node()->Name()) > 0);
        Scene().Move(drag->Node(), startPos, startRot, kFlightTime, kEffectWait, release, Ease::Linear);
    };
    // The target is the place and tilt that the potion already has, so it stands still for one
    // second while the water runs, and the move serves as the timer for flyBack.
    Scene().Move(drag->Node(), drag->Node()->Position(), kPouringTilt, kPouringTime, 0, flyBack,
                 Ease::Linear);
}

// The flight back ends where the potion was picked up, which need not be its start pose, so three
// tweens of equal length bring it there and to full size. The result hangs on the scale tween.
void PotionRecipe::Settle(DragObject* drag) {
    SetPotionTouchEnable(false);
    mTouchingDrag = nullptr;
    // The next potion may be picked up meanwhile, so the result goes by this one's own name.
    SceneNode* potion = drag->Node();
    Tweens::MoveLocal(potion, drag->StartPos(), kSettleTime);
    Tweens::RotateLocal(potion, drag->StartRotation(), kSettleTime);
    Tweens::Scale(potion, kOne, kSettleTime).SetOwner(this).OnComplete([this, potion] {
        TakeResult(potion->Name());
    });
}

// PlaceInFormula gives 0 for a potion outside the formula; such a potion, or one already on the
// list, changes nothing. The order of pouring does not matter: the recipe is done once
// kRecipeLength different potions are on the list.
void PotionRecipe::TakeResult(const std::string& potion) {
    const int place = PlaceInFormula(potion);
    if (place == 0 || std::ranges::count(mFormulaCompleteList, potion) > 0) return;
    mFormulaCompleteList.push_back(potion);
    Scene().mPony->SetRight(place);
    if (std::ssize(mFormulaCompleteList) < kRecipeLength) return;

    Scene().CollectTaskGems();
    Common::PlaySoundEffect("Common:Win");
    mP001GameBox->Hide([this] {
        Scene().bPart02Com = true;
        Scene().ReturnToCastle();
    });
    Log::Info("Potion Complete !!!");
}

// Without isTrue both effects stop, whatever isRight says; with it, one plays and the other stops.
// The effects are chosen at a touch, so before the first touch there is nothing to run.
void PotionRecipe::PlayPourEffect(bool isTrue, bool isRight) {
    if (!mPotionRight) return;
    Common::PlaySoundEffect("Common:pour_water");
    RunEffect(mPotionRight, isTrue && isRight);
    RunEffect(mPotionWrong, isTrue && !isRight);
    if (isTrue) Common::PlaySoundEffect(isRight ? "Common:boom" : "Common:Fail");
}

}  // namespace fw
