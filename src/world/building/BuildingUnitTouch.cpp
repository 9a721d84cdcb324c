// What of a building can be touched: its own box and its copy arrows.

#include "core/progress/GameManager.h"
#include "core/widgets/WidgetEventDelegate.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneNode.h"
#include "engine/scene/Time.h"
#include "toolkit/touch/DragObject.h"
#include "world/building/BuildingUnit.h"

namespace fw {
namespace {

constexpr float kLongestTap = 0.3f;
constexpr float kLeastBoxHeight = 0.1f;
/// Room for the lifted pose.
constexpr float kPickedUpHeadroom = 1;
/// How far the touch boxes move towards the camera; the arrows win over their building.
constexpr float kBuildingPull = 4;
// Larger than kBuildingPull, so an arrow's box ends up nearer to the camera than the box of the
// building it belongs to.
constexpr float kArrowPull = 8;
constexpr float kArrowPopTime = 0.3f;
constexpr float kArrowPressGrowth = 0.3f;

constexpr std::pair<const char*, UnitDirection> kArrows[] = {{"tipLeft", UnitDirection::Left},
                                                             {"tipDown", UnitDirection::Down},
                                                             {"tipRight", UnitDirection::Right},
                                                             {"tipUp", UnitDirection::Up}};

void SetBox(BoxCollider& collider, const Bounds& box) {
    collider.SetCenter(box.Center());
    collider.SetSize(box.Size());
}

// Takes a box in the collider's own space, moves its two extreme corners `pull` world units along
// their lines to the eye, and converts them back. Include rebuilds the minimum and maximum,
// because a corner may change sides on the way through world space. Callers pass the stored,
// unpulled box; feeding back the collider's current box would move it further on each call.
void PullTowards(BoxCollider& collider, const Bounds& box, const Vector3& eye, float pull) {
    const SceneNode* node = collider.Node();
    Bounds pulled;
    for (const Vector3& corner : {box.Min, box.Max}) {
        const Vector3 point = node->ToWorld(corner);
        pulled.Include(node->ToLocal(point + glm::normalize(eye - point) * pull));
    }
    SetBox(collider, pulled);
}

}  // namespace

BoxCollider* BuildingUnit::TouchBox() const {
    return mUnitBoxCollider;
}

DragObject* BuildingUnit::DragObj() const {
    return Node()->Get<DragObject>();
}

void BuildingUnit::InitTouchEvents() {
    mUnitBoxCollider = Node()->GetOrAdd<BoxCollider>();
    mUnitBoxCollider->SetTrigger(true);
    auto* touches = Node()->Add<WidgetEventDelegate>();
    touches->OnTouchBegin.Add(this, [this](auto*) { OnTouchSelfBegin(); });
    touches->OnMoving.Add(this, [this](auto*) { OnSelfMoving(); });
    touches->OnTouchEnd.Add(this, [this](auto*) { OnTouchSelfEnd(); });
    mNeedTouchEffect = true;
}

void BuildingUnit::OnTouchSelfBegin() {
    mIsMoved = false;
    mTouchTime = Time::Now();
}

// A tap is a release without movement in under 0.3 s: pressed at 10.0 and released at 10.2 counts,
// released at 10.4 does not. It has an effect only in the Standard stage and while
// mNeedTouchEffect is set; the editor's ListenTo calls SetNeedTouchEffect(false) on each building
// it listens to.
void BuildingUnit::OnTouchSelfEnd() {
    const bool isTap = !mIsMoved && Time::Now() - mTouchTime < kLongestTap;
    if (isTap && mNeedTouchEffect && GameManager::Instance().CurSceneStage == WorldStage::Standard) Touch();
}

// Stores the unpulled box that OnUpdateBoxCollider starts from, so it has to run again when the
// model, the footprint or the lifted state changes. The height comes from the model: one 0.02 high
// gets a box top of 0.1, or 1.1 while lifted.
void BuildingUnit::RefreshCollider() {
    mUnitBounds = GroundBox();
    mUnitBounds.Max.y =
        std::max(kLeastBoxHeight, ModelBounds().Size().y) + (IsPickedUp() ? kPickedUpHeadroom : 0);
    SetBox(*mUnitBoxCollider, mUnitBounds);
}

// Without a main camera the boxes stay as they are. Hidden arrows are skipped and get their pull
// on the first call after they are shown.
void BuildingUnit::OnUpdateBoxCollider() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const Vector3 eye = camera->Node()->Position();
    PullTowards(*mUnitBoxCollider, mUnitBounds, eye, kBuildingPull);
    for (const CopyArrow& arrow : mCopyArrows) {
        const SceneNode* node = arrow.Drag->Node();
        if (node->IsActive()) PullTowards(*node->Get<BoxCollider>(), arrow.Box, eye, kArrowPull);
    }
}

// Meant to run once per building, as each run appends to mCopyArrows. A model without "CopyTip"
// gets no arrows, and ShowCopyArrows then does nothing; one that has it needs all four named
// children.
void BuildingUnit::InitCopyArrows() {
    SceneNode* tips = Node()->FindDescendant("CopyTip");
    if (!tips) return;
    // The parent stays active from here on, so that each arrow's own active flag decides whether
    // it shows.
    tips->SetActive(true);
    for (const auto& [name, direction] : kArrows) {
        SceneNode* node = tips->FindChild(name);
        auto* box = node->GetOrAdd<BoxCollider>();
        box->SetTrigger(true);
        auto* drag = node->Add<DragObject>();
        // The tag carries the direction as a bit: ShowCopyArrows masks with it and
        // OnTouchArrowsEnd casts it back.
        drag->Tag = static_cast<int>(direction);
        drag->CanDragMove = false;
        drag->TouchEffectPositionBy = kZero;
        drag->TouchEffectRotationBy = kZero;
        drag->TouchEffectScaleBy = Vector3(kArrowPressGrowth);
        drag->TouchIncreaseZorder = 0;
        drag->OnTouchBegin.Add(this, [this](DragObject* sender) { return OnTouchArrowsBegin(sender); });
        drag->OnTouchEnd.Add(this, [this](DragObject* sender) { return OnTouchArrowsEnd(sender); });
        drag->OnMoving.Add(this, [this](DragObject* sender, Vector2) { return OnArrowsMoving(sender); });
        node->SetActive(false);
        // The box is stored before any pull has been applied, as the fixed starting point for
        // PullTowards.
        mCopyArrows.push_back({drag, box->LocalBounds()});
    }
}

// `direction` is a set of UnitDirection bits. Left | Up shows tipLeft and tipUp and hides the
// other two, even if they were visible. The callback replaces the one from an earlier call.
void BuildingUnit::ShowCopyArrows(int direction, OnSelectDirection callBack) {
    if (mCopyArrows.empty()) return;
    OnSelected = std::move(callBack);
    for (const CopyArrow& arrow : mCopyArrows) {
        SceneNode* node = arrow.Drag->Node();
        node->SetActive((arrow.Drag->Tag & direction) != 0);
        if (!node->IsActiveSelf()) continue;
        // Completed rather than killed: an arrow whose go-back never ended would take no more drags.
        Tweens::Complete(node);
        // Has to follow the completion above, which may leave the node at the end scale of the
        // finished tween.
        node->SetLocalScale(kZero);
        Tweens::Scale(node, kOne, kArrowPopTime).SetEase(Ease::OutBack);
    }
}

void BuildingUnit::HideCopyArrows() {
    for (const CopyArrow& arrow : mCopyArrows) arrow.Drag->Node()->SetActive(false);
}

// A press can come during the 0.3 s pop-in, while the arrow is still part grown, so full size is
// set as its start scale. mIsMoved is shared with the building's own touch handlers.
bool BuildingUnit::OnTouchArrowsBegin(DragObject* sender) {
    sender->SetStartScale(kOne);
    mIsMoved = false;
    return false;
}

// Only the first movement of a touch sends the arrow back; later ones find mIsMoved already set.
// That flag also keeps the release from choosing a direction.
bool BuildingUnit::OnArrowsMoving(DragObject* sender) {
    if (!std::exchange(mIsMoved, true)) sender->GoBack(true);
    return false;
}

bool BuildingUnit::OnTouchArrowsEnd(DragObject* sender) {
    if (mIsMoved) return false;
    // A copy is called, so that the callback may replace OnSelected while it runs. The callback
    // may also recycle this building, whose node is destroyed only after a delay, so the arrows
    // can still be hidden afterwards.
    if (const OnSelectDirection chosen = OnSelected) chosen(static_cast<UnitDirection>(sender->Tag));
    HideCopyArrows();
    return true;
}

}  // namespace fw
