// The chest with two locks, which pays gem stones.

#include "core/animation/Entity.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "games/castle_puzzle/cups/CupsAndKeys.h"
#include "games/castle_puzzle/hall/ArtifactHall.h"
#include "games/castle_puzzle/hall/HallRecords.h"

namespace fw {
namespace {

constexpr float kKeySinkTime = 0.5f;
constexpr int kMostStones = 2;
constexpr float kOpenTime = 5;

}  // namespace

// The keys must already hang in the key container, since the drags are made from its children
// here. A drag's CanDragMove tells a key still in its place from one that PullOut has freed, and
// the moving and end handlers branch on it.
void ArtifactHall::SetChest(Entity* chest) {
    mChest = chest;
    Listen(chest->OnAnimationCompletedWithName, &ArtifactHall::OnChestAnimationComplete);
    for (SceneNode* key : Scene().mKeyContainer->Children()) {
        DragObject* drag = puzzle::AddSwellingTouch(key, false);
        drag->IsSmoothMove = true;
        Listen(drag->OnTouchBegin, &ArtifactHall::OnChestKeyTouchBegin);
        Listen(drag->OnMoving, &ArtifactHall::OnChestKeyMoving);
        Listen(drag->OnTouchEnd, &ArtifactHall::OnChestKeyTouchEnd);
    }
}

bool ArtifactHall::OnChestKeyTouchBegin(DragObject*) {
    mLastTouchPos = puzzle::TouchPoint();
    return false;
}

// Until PullOut frees the key, a move only tests the pull. After that a ray is cast behind the
// key, and what it hits counts as the lock when both bear the same name.
bool ArtifactHall::OnChestKeyMoving(DragObject* sender, Vector2) {
    if (!sender->CanDragMove) return PullOut(sender);
    SceneNode* key = sender->Node();
    const auto hit = Physics::Raycast(RayBehind(key, Scene().mPart03Camera));
    if (!hit || hit->Node->Name() != key->Name()) return false;

    // Switched off before the key shrinks, so that one lock cannot be hit again and counted twice
    // by OpenLock.
    hit->Collider->SetEnabled(false);
    sender->RemoveEventFocus();
    puzzle::EnableCollider(key, false);
    Tweens::Scale(key, kZero, kKeySinkTime).SetOwner(this).OnComplete([this, sender, key] {
        // The used key is kept, back at its start in the container but at scale zero and so out of
        // sight.
        key->SetParent(Scene().mKeyContainer);
        key->SetLocalTransform(sender->StartPos(), sender->StartRotation(), kZero);
        OpenLock();
    });
    return false;
}

bool ArtifactHall::OnChestKeyTouchEnd(DragObject* sender) {
    // The exchange also clears the flag, so a key that was let go needs a fresh pull next time.
    if (std::exchange(sender->CanDragMove, false)) sender->Node()->SetParent(Scene().mKeyContainer);
    return false;
}

void ArtifactHall::OpenLock() {
    // Starting from 2, the first key leaves 1 and returns; the second reaches 0 and opens the
    // chest.
    if (--mChestLockNum > 0) return;
    Log::Info("Chest is open");
    CupsAndKeys::OpenChest(mChest);
    const int kind = Random::Range(1, HallRecords::kGemKinds + 1);
    HallRecords::AddGems(HallRecords::GemName(kind), Random::Range(1, kMostStones + 1));
    UpdateGemNum();
}

void ArtifactHall::OnChestAnimationComplete(const std::string& name, Entity*, int) {
    // With the reports "open", "open", "close", the second is dropped because the exchange hands
    // back the same name. An empty name skips the exchange and ends in the log below.
    if (!name.empty() && std::exchange(mAnsweredChestClip, name) == name) return;
    if (name == "open") {
        mChest->DelayPlayAnimation(kOpenTime, "close", WrapMode::Once);
    } else if (name == "close") {
        Scene().CollectTaskGems();
        Scene().ReturnToCastle();
    } else {
        Log::Info("出错了!!!");
    }
}

}  // namespace fw
