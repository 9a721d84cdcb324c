/*
 * Runs the carousel: it fills the turntable with ponies, turns it by drag or tap, and leaves for
 * the main scene once a pony is chosen. Ponies have a key and a tag, which is their slot on the
 * table. Touches on any listened handle end in TurnTo, which sets the angle and the frame's key
 * together, so the frame tells which pony is in front.
 */
#include "ponies/carousel/SelectScene.h"

#include "core/basics/GameConst.h"
#include "core/progress/GameManager.h"
#include "core/sound/Common.h"
#include "engine/physics/Collider.h"
#include "ponies/MenuButtons.h"
#include "ponies/carousel/ObjectCircle.h"
#include "ponies/carousel/SelectPlayer.h"
#include "ponies/carousel/SelectPlayerInfo.h"
#include "toolkit/touch/DragObject.h"

namespace fw {
namespace {

const Vector3 kTouchBoxCenter{0, 0.55f, 0};
const Vector3 kTouchBoxSize{1.45f, 1.5f, 1};

/// UI units of drag for each degree.
constexpr float kDragPerDegree = -120;
/// Degrees that the table can be pulled past its first and last pony.
constexpr float kOverrun = 1;
constexpr float kFollowTime = 0.15f;
constexpr float kSnapTime = 0.3f;
constexpr float kLeaveDelay = 1;

bool HoldsPony(int tag) {
    return tag >= 0 && tag < SelectScene::kPonies;
}

// Keys 1001 to 1005 give tags 0 to 4; any other key gives 5, the slot after the last pony.
int TagOfKey(int key) {
    const int tag = key - SelectScene::kFirstKey;
    return HoldsPony(tag) ? tag : SelectScene::kPonies;
}

int KeyOfTag(int tag) {
    return HoldsPony(tag) ? SelectScene::kFirstKey + tag : SelectPlayerInfo::kNoPony;
}

}  // namespace

void SelectScene::SuperStart() {
    PBase::SuperStart();
    // Comes first because the opening angle is worked out from the frame's key. The angle also
    // needs mObjectCircle for its interval.
    mSelectPonyInfo =
        SelectPlayerInfo::Generate(GameManager::Instance().SelectPlayerKey(),
                                   [this](SelectPlayerInfo* frame) { Select(frame->PlayerKey()); });
    mObjectCircle = SceneNode::Find("Art/Root")->Get<ObjectCircle>();
    for (int tag = 0; tag < kPonies; ++tag) AddPony(KeyOfTag(tag));
    mCurrentAngle = AngleOfTag(TagOfKey(mSelectPonyInfo->PlayerKey()));
    mObjectCircle->Node()->SetLocalEuler({0, mCurrentAngle, 0});

    Node()->Add<MenuButtons>();
    MenuButtons::BindLink(this, "ForParents", GameConst::FOR_PARENTS_URL, MenuButtons::OnClickForparents);
    MenuButtons::Bind(this, "BtnCamera", [this] { OnClickCamera(); });
}

void SelectScene::AddPony(int key) {
    SelectPlayer* pony =
        SelectPlayer::Replace(key, mObjectCircle->Node()->FindChild(std::to_string(key) + "/Pony"));
    // A slot without a pony gets no touch box and no entry in mPlayers.
    if (!pony) return;
    mPlayers[key] = pony;
    auto* box = pony->Node()->Add<BoxCollider>();
    box->SetTrigger(true);
    box->SetCenter(kTouchBoxCenter);
    box->SetSize(kTouchBoxSize);
    auto* handle = pony->Node()->Add<DragObject>();
    // The finger must turn the table, not pull the pony out of its slot.
    handle->CanDragMove = false;
    handle->NoTouchEffect = true;
    handle->TouchIncreaseZorder = 0;
    handle->Tag = TagOfKey(key);
    ListenTo(*handle);
}

void SelectScene::InitComingSoon() {
    ListenTo(*mObjectCircle->Node()->FindChild("ComingSoon")->Get<DragObject>());
}

void SelectScene::ListenTo(DragObject& handle) {
    handle.OnTouchBegin.Add(this, [this](DragObject*) {
        mIsMoved = false;
        return false;
    });
    handle.OnMoving.Add(this, [this](DragObject*, Vector2 delta) {
        mIsMoved = true;
        // A drag of 240 units to the left adds 2 degrees. The sum builds on the last target, not
        // on where the tween has got to.
        const float angle = Clamped(mCurrentAngle + delta.x / kDragPerDegree);
        TurnTo(angle, TagOfAngle(angle), kFollowTime);
        return false;
    });
    handle.OnTouchEnd.Add(this, [this](DragObject* sender) { return OnTouchPonyEnd(*sender); });
}

bool SelectScene::OnTouchPonyEnd(const DragObject& sender) {
    // A tap on the pony in front chooses it; a tap on another one brings that one to the front.
    if (!mIsMoved && HoldsPony(sender.Tag) && KeyOfTag(sender.Tag) == mSelectPonyInfo->PlayerKey()) {
        Select(mSelectPonyInfo->PlayerKey());
        return true;
    }
    const int tag = mIsMoved ? TagOfAngle(mCurrentAngle) : sender.Tag;
    TurnTo(AngleOfTag(tag), tag, kSnapTime);
    return false;
}

void SelectScene::Select(int key) {
    if (key == SelectPlayerInfo::kNoPony) return;
    GameManager::Instance().SetSelectPlayerKey(key);
    // The frame may show a pony that was chosen in the hub and has no slot here.
    if (mPlayers.contains(key)) mPlayers[key]->TouchMe();
    // Stops further touches in the second before the scene changes, which leaves time for the
    // cheer.
    SetSceneTouchEnable(false);
    CallAfter("OnGotoMainScene", kLeaveDelay, [this] { OnGotoMainScene(); });
    Common::PlaySoundEffect("Common:button");
}

float SelectScene::Clamped(float angle) const {
    // With an interval of 10 the range is -1 to 41, so a drag can't reach the slot after the last
    // pony.
    return Clamp(angle, -kOverrun, mObjectCircle->AngleInterval * (kPonies - 1) + kOverrun);
}

int SelectScene::TagOfAngle(float angle) const {
    const float interval = mObjectCircle->AngleInterval;
    // Rounds to the nearest slot: at an interval of 10, 14 gives 19 / 10 = 1 and 15 gives 20 / 10
    // = 2. The max keeps an interval below 1 from dividing by zero.
    return static_cast<int>(Clamped(angle) + interval / 2) / std::max(static_cast<int>(interval), 1);
}

float SelectScene::AngleOfTag(int tag) const {
    // With an interval of 10, tag 2 gives 20, which cancels the -20 that LayOut gives the third
    // child.
    return std::trunc(mObjectCircle->AngleInterval * static_cast<float>(tag));
}

void SelectScene::TurnTo(float angle, int tag, float seconds) {
    mCurrentAngle = angle;
    mSelectPonyInfo->SetPlayerKey(KeyOfTag(tag));
    SceneNode* table = mObjectCircle->Node();
    // Moves arrive faster than a tween ends, so the old one must go before the next starts.
    Tweens::Kill(table);
    Tweens::RotateLocal(table, FromEuler(0, angle, 0), seconds).SetEase(Ease::Linear);
}

}  // namespace fw
