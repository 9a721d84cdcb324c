/*
 * Turns a wheel of hue slots and reports the slot the player picks. Show and Hide slide the box
 * and switch the touch area; drags and taps both go through Choose, which raises OnHueChanged.
 * mSlot holds the chosen slot, while the tape's z angle may still be on its way there.
 */
#include "ponies/dress_up/HueWheel.h"

#include "core/components/Tags.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneNode.h"
#include "engine/ui/UiRoot.h"
#include "toolkit/touch/DragObject.h"

namespace fw {
namespace {

constexpr int kSectorDegrees = 360 / HueWheel::kSlots;
constexpr float kTiltDegrees = 8;
constexpr float kUnitsPerDegree = -3;
constexpr float kMoveSeconds = 0.3f;
constexpr float kTapReach = 100;
const Vector3 kHiddenPlace{0.1f, 0, 0};

}  // namespace

int HueWheel::SectorOf(int degrees) {
    // Half a sector is added to round to the nearest, and the modulo closes the circle: 22 gives
    // 0, 23 gives 1, 337 gives 7 and 338 gives 0 again.
    return (degrees + kSectorDegrees / 2) / kSectorDegrees % kSlots;
}

void HueWheel::Awake() {
    mColoredTapeBox = Node()->FindDescendant("ColoredTapeBox");
    mColoredRotateObj = Node()->FindDescendant("ColoredTape");
    mColoredTapWidget = Node()->FindDescendant("ColoredTapeWidget");
    mColoredTapeBox->SetLocalPosition(kHiddenPlace);
    mColoredTapWidget->SetActive(false);

    auto* drag = mColoredTapWidget->Add<DragObject>();
    drag->TouchIncreaseZorder = 0;
    drag->CanDragMove = false;
    drag->NoTouchEffect = true;
    // Assigns and returns false in one go, like the other two handlers' result.
    drag->OnTouchBegin.Add(this, [this](DragObject*) { return mIsMoved = false; });
    drag->OnMoving.Add(this, [this](DragObject*, Vector2 delta) {
        OnMoving(delta);
        return false;
    });
    drag->OnTouchEnd.Add(this, [this](DragObject*) {
        OnTouchEnd();
        return false;
    });
}

void HueWheel::Show(int slot) {
    // Sets mSlot directly rather than through Choose, so showing a saved hue isn't reported as a
    // change.
    TurnTo(mSlot = slot);
    Slide(kZero, true);
}

void HueWheel::Hide() {
    Slide(kHiddenPlace, false);
    Tweens::Kill(mColoredRotateObj);
    // Rolls on by one sector, 45 degrees from wherever the tape stands; mSlot is left alone.
    Tweens::RotateLocal(mColoredRotateObj, FromEuler(0, 0, kSectorDegrees), kMoveSeconds)
        .SetRelative()
        .SetEase(Ease::Linear);
}

void HueWheel::Slide(const Vector3& position, bool touchable) {
    Tweens::Kill(mColoredTapeBox);
    Tweens::MoveLocal(mColoredTapeBox, position, kMoveSeconds)
        .SetEase(touchable ? Ease::OutExpo : Ease::InExpo);
    // Takes effect at once, so a wheel that is sliding away can't be touched.
    mColoredTapWidget->SetActive(touchable);
}

void HueWheel::TurnTo(int slot) {
    Tweens::Kill(mColoredRotateObj);
    Tweens::RotateLocal(mColoredRotateObj,
                        FromEuler(0, kTiltDegrees, static_cast<float>(kSectorDegrees * slot)), kMoveSeconds)
        .SetEase(Ease::Linear);
}

int HueWheel::Sector() const {
    return SectorOf(static_cast<int>(mColoredRotateObj->LocalEuler().z));
}

void HueWheel::Choose(int slot) {
    // Raises on a real change alone, so a drag within one sector stays silent.
    if (std::exchange(mSlot, slot) != slot) OnHueChanged.Raise(slot);
}

void HueWheel::OnMoving(Vector2 delta) {
    mIsMoved = true;
    // A drag of 135 units turns the tape by 45 degrees, one slot.
    mColoredRotateObj->TurnAboutSelf({0, 0, delta.y / kUnitsPerDegree});
    Choose(Sector());
    // A turn still running from TurnTo would overwrite the angle set by the finger.
    Tweens::Kill(mColoredRotateObj);
}

void HueWheel::OnTouchEnd() {
    if (mIsMoved) {
        Choose(Sector());
        // A drag can stop between two slots; this settles the tape on the nearest.
        return TurnTo(mSlot);
    }
    const Ray ray = UiRoot::MainCamera()->RayThrough(TouchDispatcher::LastPosition());
    const auto hit = Physics::Raycast(
        ray, {.MaxDistance = kTapReach, .Layers = MaskOf(kDefaultLayer), .Scope = RayScope::Interface});
    const auto* swatch = hit ? hit->Node->Get<IntTag>() : nullptr;
    // A tap beside the swatches, or on the current one, changes nothing.
    if (!swatch || swatch->Tag == mSlot) return;
    Choose(swatch->Tag);
    TurnTo(mSlot);
}

}  // namespace fw
