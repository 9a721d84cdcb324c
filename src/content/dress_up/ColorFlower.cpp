#include <fmt/format.h>

#include "content/dress_up/DressUp.h"
#include "content/kit/Layout.h"
#include "content/kit/layout/Svg.h"
#include "core/components/Tags.h"
#include "core/utils/Hues.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/UiRoot.h"
#include "ponies/dress_up/HueWheel.h"
#include "tables/DressColorTemplate.h"

namespace fw::content {
namespace {

using namespace kit;

constexpr float kPetalOrbit = 120;
constexpr float kPetalRadius = 52;
constexpr float kRadius = kPetalOrbit + kPetalRadius + 4;
constexpr float kSwatchSize = 76;
/// The wheel hides by moving a tenth of a unit, which this scale turns into its way behind the wardrobe.
constexpr float kSlideScale = 2400;

bool IsUntinted(int slot) {
    return DressColorTemplate::Tem(slot)->HUE < 0;
}

/// The slot's hue as the dye shows it on cloth.
Color ColorOf(int slot) {
    return IsUntinted(slot) ? kSnow
                            : Lighter(ToolUtils::Hue2RGB(DressColorTemplate::Tem(slot)->HUE, 1), 0.3f);
}

/// Slot 0 starts at the marker, on the left, and the wheel turns anticlockwise to the others.
Vector2 PlaceOf(float slot, float orbit) {
    return FromEuler(0, 0, -360 * slot / HueWheel::kSlots) * Vector3(-orbit, 0, 0);
}

/// A petal for each slot.
std::string PetalsSprite() {
    const std::string name = "ColorPetals";
    if (Atlas::Default()->Find(name)) return name;
    Svg svg{Vector2(2 * kRadius)};
    const auto point = [](float slot, float orbit) {
        const Vector2 at = PlaceOf(slot, orbit);
        return fmt::format("{:.1f} {:.1f}", kRadius + at.x, kRadius - at.y);
    };
    // From the middle of a petal's round end, its edges lie half a slot to either side.
    const float half = kTau / (2 * HueWheel::kSlots);
    const float aside = kPetalOrbit * std::sin(half);
    const float notch = kPetalOrbit * std::cos(half) + std::sqrt(kPetalRadius * kPetalRadius - aside * aside);
    for (int slot = 0; slot < HueWheel::kSlots; ++slot) {
        const auto middle = static_cast<float>(slot);
        svg.Path(fmt::format("M{0} {0}L{1}A{2} {2} 0 0 1 {3}z", kRadius, point(middle - 0.5f, notch),
                             kPetalRadius, point(middle + 0.5f, notch)),
                 Svg::Fill(IsUntinted(slot) ? kCream : Lighter(ColorOf(slot), 0.5f)) + Svg::Stroke(kPlum, 3));
    }
    Atlas::Default()->AddSvg(name, svg.Text());
    return name;
}

void AddSwatch(SceneNode* petals, int slot) {
    Sprite* swatch =
        AddPicture(petals, "Swatch" + std::to_string(slot), CandySkin(Vector2(kSwatchSize), ColorOf(slot)),
                   PlaceOf(static_cast<float>(slot), kPetalOrbit));
    if (IsUntinted(slot)) AddIcon(swatch->Node(), "NoPaint", {0, 2}, 50);
    swatch->AddFollowingCollider(Vector2(kLeastTouchSize));
    swatch->Node()->SetLayer(kDefaultLayer);
    swatch->Node()->Add<IntTag>()->Tag = slot;
}

}  // namespace

void AddColorFlower(SceneNode& chest, const Vector2& center) {
    SceneNode* mount = AddGroup(&chest, "WheelMount", center);
    mount->SetLocalScale(Vector3(kSlideScale));
    SceneNode* wheel = AddGroup(AddGroup(mount, "ColoredTapeBox"), "Wheel");
    wheel->SetLocalScale(Vector3(1 / kSlideScale));

    SceneNode* petals = AddGroup(wheel, "ColoredTape");
    AddPicture(petals, "Petals", PetalsSprite());
    for (int slot = 0; slot < HueWheel::kSlots; ++slot) AddSwatch(petals, slot);
    AddPicture(wheel, "Marker", "ColorMarker", {-kPetalOrbit / 2, 0});

    AddTouchArea(wheel, "ColoredTapeWidget", {}, Vector2(2 * kRadius))->Node()->SetLayer(kInterfaceLayer);
}

}  // namespace fw::content
