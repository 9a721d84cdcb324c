/*
 * Runs the shell game as a cycle of tweens and timed calls. A shuffle is a chain of swaps, each
 * starting the next through RotateCups, and the cups can be touched only once it has run out. A
 * tap locks them again and leads to a right or a wrong guess; both open lids and schedule the next
 * shuffle, except that the last key ends the game. Wire has to come first, then Prepare, then
 * Begin, since the later ones use the nodes and the key it sets up.
 */
#include "games/castle_puzzle/cups/CupsAndKeys.h"

#include "core/animation/Entity.h"
#include "core/sound/Common.h"
#include "core/utils/Nodes.h"
#include "engine/math/Random.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"

namespace fw {
namespace {

using namespace puzzle;

constexpr int kCups = 3;
constexpr int kKeys = 2;
constexpr float kMiddleTolerance = 0.01f;
const Vector3 kPonyPlace{0.02f, 0.16f, 1.89f};
const Vector3 kPonyTurn{0, 180, 0};
const Vector3 kKeyPlace{-0.25f, 0, 0};
const Vector3 kKeyTurn{0, 0, -90};
const Vector3 kOpenLid{-30, 180, 0};
const Vector3 kClosedLid{0, 180, 0};

constexpr float kLidTime = 1;
constexpr float kGrowTime = 0.5f;
constexpr float kFirstShuffleDelay = 1.5f;
/// How long a found key is admired, and how long the next one takes to appear.
constexpr float kKeyDelay = 2.5f;
constexpr float kKeyFlightTime = 1;
/// How long the lids stay open.
constexpr float kNewKeyLook = 3.5f;
constexpr float kWrongGuessLook = 4;
constexpr float kWinEffectLife = 3;
constexpr float kShrinkDelay = 1.5f;

constexpr int kFewestSwaps = 4;
constexpr int kWrongGuessesToQuicken = 3;
constexpr float kQuickening = 0.8f;
constexpr float kShortestSwap = 0.5f;

void TurnLid(Entity* cup, const Vector3& angles) {
    Tweens::TurnLocal(cup->Node()->FindChild("Chest02_a02"), angles, kLidTime);
}

bool IsInMiddle(const SceneNode* cup) {
    // Around x = 6000 neighbouring floats lie about 0.0005 apart, so an exact comparison with the
    // middle place could fail.
    return glm::distance(cup->Position(), CupsAndKeys::kMiddlePlace) < kMiddleTolerance;
}

/// In 64 bits without a sign, where the sum cannot overflow.
void Reseed() {
    const std::uint64_t seed = Random::Source().Next();
    Random::Seed(seed + static_cast<std::uint64_t>(Random::Range(0, std::numeric_limits<int>::max())));
}

}  // namespace

void CupsAndKeys::OpenChest(Entity* cup) {
    TurnLid(cup, kOpenLid);
}

void CupsAndKeys::CloseChest(Entity* cup) {
    TurnLid(cup, kClosedLid);
}

void CupsAndKeys::Wire() {
    P001Scene& scene = Scene();
    scene.mPart03Camera = ToolUtils::FindComponent<Camera>(scene.mPart03, "Camera");
    mCupPopup = scene.mPart03->FindDescendant("CupPopup");
    mCupRotateRoot = scene.mPart03->FindDescendant("CupRotateRoot");
    // Takes the cups as the first three children of the pivot, so it must run before Begin moves
    // them elsewhere.
    for (int i = 0; i < kCups; ++i) {
        auto* drag = mCupList.emplace_back(mCupRotateRoot->Child(i))->Get<DragObject>();
        drag->CanDragMove = false;
        drag->NoTouchEffect = true;
        Listen(drag->OnTouchBegin, &CupsAndKeys::OnCupTouchBegin);
    }
    // The cups stay out of reach until the first shuffle has ended.
    EnableCups(false);
    for (int key = 1; key <= kKeys; ++key) mKeyList.emplace_back(Numbered(scene.mPart03, "PR_Key_0", key));
    scene.mKeyContainer = scene.UIRoot->FindDescendant("KeyItems");
    scene.mKeyContainer->SetActive(false);
}

void CupsAndKeys::Prepare() {
    Scene().PlacePony(Scene().mPart03, kPonyPlace, kPonyTurn);
    HideKey();
}

SceneNode* CupsAndKeys::HideKey() {
    // Drawn even when no key is left, so there is a right cup in any case; the caller then gets
    // null.
    mRightCup = mCupList[Random::Range(0, kCups)];
    if (mKeyList.empty()) return nullptr;
    SceneNode* key = mKeyList.front();
    key->SetParent(mRightCup->FindDescendant("Bone001"));
    // The whole local transform is set, scale included, so nothing remains of the key's earlier
    // place.
    key->SetLocalTransform(kKeyPlace, FromEuler(kKeyTurn), kOne);
    return key;
}

void CupsAndKeys::Begin() {
    Tweens::Scale(mCupPopup, kOne, kGrowTime).SetOwner(this).OnComplete([this] {
        for (SceneNode* cup : mCupList) {
            // Between swaps the cups hang directly under the part. Swap moves the pivot before
            // attaching its two cups, and a cup still on it would be dragged along.
            cup->SetParent(Scene().mPart03);
            CloseChest(cup->Get<Entity>());
        }
        CallAfter("RotateCups", kFirstShuffleDelay, [this] { RotateCups(); });
    });
}

void CupsAndKeys::RotateCups() {
    if (mRotateCount < 1) {
        EnableCups(true);
        ++mCupPlayedTimes;
        // Integer division adds a swap after every second shuffle: with the initial 4, the
        // shuffles take 4, 4, 5, 5, 6 swaps and so on.
        mRotateCount = mCupPlayedTimes / 2 + kFewestSwaps;
        return;
    }
    Reseed();
    const int index = Random::Range(0, kCups);
    Swap(mCupList[index], PartnerOf(index));
}

// Makes every swap involve the cup in the middle, as long as one stands there. An outer cup gets
// the middle one as its partner. The middle cup gets the first in the list, or the second if it is
// the first itself; for index 2 in the middle that is cup 0.
SceneNode* CupsAndKeys::PartnerOf(int index) const {
    if (!IsInMiddle(mCupList[index])) {
        for (SceneNode* cup : mCupList) {
            if (IsInMiddle(cup)) return cup;
        }
    }
    return mCupList[index == 0 ? 1 : 0];
}

void CupsAndKeys::Swap(SceneNode* first, SceneNode* second) {
    // So far from the origin a half turn is rounded, so each cup ends by taking the other's place exactly.
    const auto settle = [this](SceneNode* cup, const SceneNode* other) {
        // The other cup's place is copied now, while both still hang under the part. Once they are
        // on the pivot, their local positions mean something else.
        return [this, cup = Handle(cup), place = other->LocalPosition()] {
            cup->SetParent(Scene().mPart03, false);
            cup->SetLocalTransform(place, kNoRotation, kOne);
        };
    };
    const auto finish = [this, settleFirst = settle(first, second), settleSecond = settle(second, first)] {
        settleFirst();
        settleSecond();
        --mRotateCount;
        // Runs after both cups are back under the part, because the next swap reads their places
        // anew.
        RotateCups();
    };

    // Set halfway between the two, so that half a turn brings each to the other's place.
    mCupRotateRoot->SetPosition((first->Position() + second->Position()) / 2.0f);
    first->SetParent(mCupRotateRoot);
    second->SetParent(mCupRotateRoot);
    // The pivot turns first in each frame, so that the cups can make up for all of it.
    Tweens::Turn(mCupRotateRoot, {0, 180, 0}, mCupRotateTime).SetRelative();
    Tweens::Rotate(first, kNoRotation, mCupRotateTime);
    // Holding each cup at no rotation keeps it facing forward while the pivot carries it round.
    // One tween alone has the callback, so the swap is counted once.
    Tweens::Rotate(second, kNoRotation, mCupRotateTime).SetOwner(this).OnComplete(finish);
}

void CupsAndKeys::EnableCups(bool enable) {
    for (SceneNode* cup : mCupList) EnableCollider(cup, enable);
}

void CupsAndKeys::CloseCupCover() {
    for (SceneNode* cup : mCupList) {
        // After a right guess mClosedCup is empty and all three lids close.
        if (cup != mClosedCup) CloseChest(cup->Get<Entity>());
    }
}

void CupsAndKeys::ShuffleAfter(float closeDelay) {
    CallAfter("CloseCupCover", closeDelay, [this] { CloseCupCover(); });
    // The extra second lets the lids fall shut first: after a wrong guess they close at 4 seconds
    // and the swaps start at 5.
    CallAfter("RotateCups", closeDelay + kLidTime, [this] { RotateCups(); });
}

bool CupsAndKeys::OnCupTouchBegin(DragObject* sender) {
    // Allows one guess for each shuffle; RotateCups enables the cups again when the next one is
    // over.
    EnableCups(false);
    // A release would send the cup back to where it was pressed, even after the next shuffle has begun.
    sender->RemoveEventFocus();
    OpenChest(sender->Node()->Get<Entity>());
    if (sender->Node() == mRightCup) {
        OnRightGuess();
    } else {
        OnWrongGuess(sender->Node());
    }
    return false;
}

void CupsAndKeys::OnRightGuess() {
    Log::Info("Guess right!!!!");
    Common::PlaySoundEffect("Common:boom");
    mCupWrongTimes = 0;
    // Decided before the flight, while the key in play is still in the list.
    const bool isLast = mKeyList.size() == 1;
    const Handle<SceneNode> goal = Scene().mPart03->FindDescendant(isLast ? "BookPos02" : "BookPos01");
    const auto land = [this, goal, isLast] {
        Common::PlaySoundEffect("Common:Hit001");
        mKeyList.front()->SetParent(goal);
        // Brings the next key to the front, where HideKey looks for it.
        mKeyList.erase(mKeyList.begin());
        isLast ? Win() : OfferNextKey();
    };
    Scene().Move(mKeyList.front(), goal.Get(), kKeyFlightTime, kKeyDelay, land, Ease::Linear);
}

void CupsAndKeys::OfferNextKey() {
    // Must come before HideKey, which draws a new right cup. Until then mRightCup is the one just
    // tapped, whose lid is already open.
    for (SceneNode* cup : mCupList) {
        if (cup != mRightCup) OpenChest(cup->Get<Entity>());
    }
    SceneNode* key = HideKey();
    key->SetLocalScale(kZero);
    // Full size is reached after 2.5 + 0.5 = 3 seconds, half a second before the lids close, so
    // the player can see where the key lies.
    Tweens::Scale(key, kOne, kGrowTime).SetDelay(kKeyDelay);
    mClosedCup = nullptr;
    ShuffleAfter(kNewKeyLook);
}

void CupsAndKeys::Win() {
    P001Scene& scene = Scene();
    Common::PlaySoundEffect("Common:Win");
    scene.ReturnToCastle();
    // ResumeStory takes this flag under the castle's curtain and opens the door because of it.
    scene.bPart03Com = true;
    Log::Info("Game Complete !!!");
    Common::ShowParticles("ChangeClothes", scene.mPart03, kWinEffectLife);
    CloseChest(mRightCup->Get<Entity>());
    for (SceneNode* cup : mCupList) cup->SetParent(mCupRotateRoot);
    Tweens::Scale(mCupPopup, kZero, kGrowTime).SetDelay(kShrinkDelay);
}

void CupsAndKeys::OnWrongGuess(SceneNode* tapped) {
    Log::Info("Guess wrong!!!!");
    Common::PlaySoundEffect("Common:Fail");
    if (++mCupWrongTimes == kWrongGuessesToQuicken) {
        mCupWrongTimes = 0;
        // Every third miss in a row shortens a swap: 1, 0.8, 0.64, 0.512, then 0.5 for good. A
        // right guess resets the count of misses but not the speed.
        mCupRotateTime = std::max(mCupRotateTime * kQuickening, kShortestSwap);
    }
    OpenChest(mRightCup->Get<Entity>());
    for (SceneNode* cup : mCupList) {
        // With the tapped and the right cup open, the third is the one CloseCupCover has to leave
        // alone.
        if (cup != tapped && cup != mRightCup) mClosedCup = cup;
    }
    ShuffleAfter(kWrongGuessLook);
}

}  // namespace fw
