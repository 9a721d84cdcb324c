/*
 * Melts icicles with a beam that the player steers. Dragging turns the mirror, while a check
 * repeated every 0.1 s casts a ray from the stand and either heats the icicle it meets or cools
 * them all. Each icicle owns a shrinking tween, and heating and cooling act on it through its time
 * scale. Wire must come first, then Reset, which creates those tweens, and BringStand moves the
 * stand into reach.
 */
#include "games/castle_puzzle/tasks/MirrorLightTask.h"

#include "core/sound/Common.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"

namespace fw {
namespace {

constexpr std::string_view kHolding = "OnCondenserHolding";
constexpr float kHoldingInterval = 0.1f;
const Vector3 kStandAway{-0.046f, 0.99f, -8};
const Vector3 kStandPlace{-0.046f, 0.5f, -1.721f};
constexpr float kStandTime = 1;
constexpr float kMirrorTime = 0.15f;

/// Gained or lost at each check.
constexpr float kHeatStep = 0.1f;
constexpr float kMeltingHeat = 0.65f;
constexpr float kMeltTime = 4;
/// Of an icicle's full height.
constexpr float kStumpHeight = 0.4f;
constexpr float kSlowingInOpenAir = 0.85f;
constexpr float kStumpQuickening = 1.15f;

}  // namespace

void MirrorLightTask::Wire() {
    SceneNode* part = Scene().mPart01;
    mCondenser = part->FindDescendant("Condenser");
    mCondenserBall = mCondenser->FindDescendant("Guangqiu");
    mCondenserHead = mCondenser->FindDescendant("PR_MirrorLight");
    auto* drag = mCondenser->Add<DragObject>();
    drag->CanDragMove = false;
    drag->NoTouchEffect = true;
    Listen(drag->OnTouchBegin, &MirrorLightTask::OnCondenserTouchBegin);
    Listen(drag->OnMoving, &MirrorLightTask::OnCondenserMoving);
    Listen(drag->OnTouchEnd, &MirrorLightTask::OnCondenserTouchEnd);

    for (int number = 1; number <= kIcicleCount; ++number)
        mIceList.emplace_back().Body = puzzle::Numbered(part, "PR_Icicle_0", number);
    mDropWaterEffect = Common::ShowParticles("DropWater", part, 0);
    mSteamEffect = Common::ShowParticles("Steam", part, 0);
    // Made once and kept silent; Heat moves them to the point of the hit and plays them. Either
    // may be null, hence the tests.
    for (ParticleSystem* effect : {mDropWaterEffect, mSteamEffect}) {
        if (effect) effect->Stop();
    }
}

// The old tween is killed before the scale is restored, or it would go on shrinking the fresh
// icicle. The new one takes 4 s from full size to nothing and waits, paused, for Heat.
void MirrorLightTask::Reset() {
    mCondenser->SetLocalPosition(kStandAway);
    for (Icicle& icicle : mIceList) {
        icicle.Melting.Kill();
        icicle.Body->SetLocalScale(kOne);
        icicle.Melting = Tweens::Scale(icicle.Body, kZero, kMeltTime).SetEase(Ease::Linear).Pause();
        icicle.Heat = 0;
    }
}

void MirrorLightTask::BringStand() {
    Tweens::MoveLocal(mCondenser, kStandPlace, kStandTime);
}

bool MirrorLightTask::OnCondenserTouchBegin(DragObject*) {
    // A second repeat would heat and cool at double speed.
    if (!IsCallPending(kHolding))
        CallEvery(kHolding, kHoldingInterval, kHoldingInterval, [this] { OnCondenserHolding(); });
    return false;
}

bool MirrorLightTask::OnCondenserMoving(DragObject*, Vector2 delta) {
    Vector3 angles = mCondenserBall->LocalEuler();
    // DeltaAngle brings an angle read as 350 to -10 before the limits apply. With a delta of 4 the
    // result is -6; the raw sum of 354 would be cut to 50.
    angles.x = Clamp(DeltaAngle(0, angles.x) + delta.y, mCondenserMinRot.x, mCondenserMaxRot.x);
    angles.y = Clamp(DeltaAngle(0, angles.y) - delta.x, mCondenserMinRot.y, mCondenserMaxRot.y);
    Tweens::Kill(mCondenserBall);
    Tweens::TurnLocal(mCondenserBall, angles, kMirrorTime);
    return false;
}

// Stops the checks but not the tweens, so an icicle that is melting goes on at its last pace.
bool MirrorLightTask::OnCondenserTouchEnd(DragObject*) {
    CancelCalls(kHolding);
    return true;
}

// Three cases: a ray that meets nothing slows the melting by 0.85 at each check, one that meets an
// icicle heats that one and leaves the others as they are, and one that meets something else halts
// the tall ones.
void MirrorLightTask::OnCondenserHolding() {
    const Vector3 source = mCondenser->Position();
    const auto hit = Physics::Raycast({source, Normalized(mCondenserHead->Position() - source)});
    if (!hit) return CoolAll(kSlowingInOpenAir);
    for (Icicle& icicle : mIceList) {
        if (icicle.Body == hit->Node) return Heat(icicle, *hit);
    }
    for (ParticleSystem* effect : {mDropWaterEffect, mSteamEffect}) {
        if (effect) effect->Stop();
    }
    CoolAll(0);
}

// A cold icicle starts to melt at the seventh check, when its heat reaches about 0.7. Setting the
// time scale to 1 also undoes an earlier slowing.
void MirrorLightTask::Heat(Icicle& icicle, const RayHit& hit) {
    icicle.Heat += kHeatStep;
    if (icicle.Heat > kMeltingHeat) icicle.Melting.SetTimeScale(1).Play();
    for (ParticleSystem* effect : {mDropWaterEffect, mSteamEffect}) {
        if (!effect) continue;
        effect->Node()->SetPosition(hit.Point);
        effect->Play();
    }
}

// At full pace an icicle falls to the stump height of 0.4 after 2.4 of its 4 s. A stump below full
// pace is set to 1 and then quickens at each check, to 1.15, 1.32 and so on.
void MirrorLightTask::CoolAll(float slowing) {
    for (Icicle& icicle : mIceList) {
        const float pace = icicle.Melting.TimeScale();
        if (icicle.Body->LocalScale().y > kStumpHeight) {
            icicle.Heat = std::max(0.0f, icicle.Heat - kHeatStep);
            icicle.Melting.SetTimeScale(pace * slowing);
        } else {
            icicle.Melting.SetTimeScale(pace >= 1 ? pace * kStumpQuickening : 1);
        }
    }
}

}  // namespace fw
