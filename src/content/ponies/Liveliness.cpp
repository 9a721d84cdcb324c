#include "content/ponies/Liveliness.h"

#include "content/ponies/clips/Clips.h"
#include "content/ponies/clips/Motions.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/scene/SceneNode.h"
#include "engine/scene/Time.h"

namespace fw::content::pony {

void Liveliness::Update() {
    const float size = std::abs(Node()->WorldScale().z);
    if (Time::Delta() <= 0 || size <= 0) return;
    const Vector3 position = Node()->Position();
    const float heading = Node()->Euler().y;
    if (mLastPosition) {
        MatchStride(glm::length((position - *mLastPosition) * Vector3(1, 0, 1)) / size / Time::Delta());
        SwingTail(DeltaAngle(mLastHeading, heading) / Time::Delta());
    }
    mLastPosition = position;
    mLastHeading = heading;
}

void Liveliness::MatchStride(float speed) {
    // Below this the pony is going on the spot, at the pace its clip was given.
    constexpr float kLeastSpeed = 0.05f;
    // In body lengths a second; anything faster is a leap to another place.
    constexpr float kTopSpeed = 4;
    mSpeed = Mix(mSpeed, std::min(speed, kTopSpeed), 0.3f);
    ClipPlayer* player = Node()->Get<ClipPlayer>();
    if (mSpeed < kLeastSpeed) return;
    if (player->IsPlaying(kWalkClip))
        player->State(kWalkClip)->SetSpeed(Clamp(mSpeed / motion::kWalk.Speed(), 0.4f, 2.1f));
    if (!player->IsPlaying(kRunClip)) return;
    // A fast pony does not only patter faster: it takes its time in the air, and so leaps further.
    ClipState& run = *player->State(kRunClip);
    const bool isInTheAir = Repeat(run.Time() / run.Length(), 1) > motion::kRunTakeOff;
    run.SetSpeed(Clamp(mSpeed / motion::kRun.Speed(), 0.65f, isInTheAir ? 0.8f : 2.1f));
}

void Liveliness::SwingTail(float turnRate) {
    constexpr float kStiffness = 90;
    constexpr float kDamping = 8;
    constexpr float kWidestSwing = 35;
    const float wanted = Clamp(-0.12f * turnRate, -kWidestSwing, kWidestSwing);
    const float step = std::min(Time::Delta(), Time::kFrame);
    mSwingRate += (kStiffness * (wanted - mSwing) - kDamping * mSwingRate) * step;
    mSwing += mSwingRate * step;
    Tail->SetLocalEuler({0, mSwing, 0});
}

}  // namespace fw::content::pony
