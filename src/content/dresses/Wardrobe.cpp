/*
 * Turns rows of the dress table into looks, choosing a recipe by place and number. Attached
 * dresses get a registered template whose Worn component asks LookOf for its look; LookOf also
 * serves the dresses that belong to the pony's model. It pairs the recipe with a sharing key and
 * with the bind poses of the skeleton that moves the dress.
 */
#include "content/dresses/Wardrobe.h"

#include "content/dresses/EarRoom.h"
#include "content/dresses/WingRig.h"
#include "content/kit/sculpt/Clay.h"
#include "content/ponies/Figure.h"
#include "content/ponies/Worn.h"
#include "engine/scene/SceneNode.h"
#include "tables/DressupTemplate.h"

namespace fw::content {
namespace {

using enum LocationDressUp;

/// Without the triangles that lie wholly inside the pony.
Garment Fitted(Garment garment) {
    // Deep enough to stay hidden however the pony bends.
    constexpr float kDepth = 0.006f;
    // The distance is negative inside the body, so one corner less than 0.006 deep is enough to
    // keep a triangle.
    const auto isOutside = [](const Vector3& point) { return pony::BodyDistance(point) > -kDepth; };
    // Chosen before the cut, so it does not depend on which triangles remain. The shape needs at
    // least one colour even if Key is set, because the fallback is evaluated either way.
    garment.Key = garment.Key.value_or(garment.Shape.Colors.front());
    garment.Shape = kit::sculpt::Excerpt(garment.Shape, [&](const kit::sculpt::Triangle& corners) {
        return std::ranges::any_of(corners, isOutside);
    });
    return garment;
}

Garment Make(const DressupTemplate& dress, const pony::Breed& breed) {
    // A name ending in "07" gives 7. This runs for shoes and anklets too, so a name without a
    // number at its end throws even where the number is not used.
    const int number = std::stoi(dress.ResName.substr(dress.ResName.size() - 2));
    switch (dress.Type) {
        case Clothes: return Fitted(MakeClothes(number));
        case Leg: return Fitted(MakeLegwear(number));
        case Face: return MakeFace(number);
        case Hair: return Fitted(MakeHair(number, breed));
        case Hat: return MakeHat(number);
        case Wings: return MakeWings(number);
        case Shoes: return MakeShoe();
        default: return MakeAnklet();
    }
}

}  // namespace

// The builders keep references to the table's rows, which must therefore outlive them. Breed 1 can
// stand for any pony here, since only hair depends on the breed and hair is not attached.
void RegisterWardrobe() {
    RegisterWingClips();
    for (const DressupTemplate& dress : DressupTemplate::Dic()) {
        if (!IsAttached(dress.Type)) continue;
        Resources::RegisterTemplate(dress.ResName, [&dress](SceneNode& root) {
            pony::Worn* worn = root.Add<pony::Worn>();
            worn->Source = [&dress] { return LookOf(dress, pony::BreedOf(1)); };
            if (dress.Type == Wings) worn->Joints = AddWingRig(root);
            if (dress.Type == Hat) root.Add<EarRoom>();
        });
    }
}

bool IsPartOfModel(LocationDressUp place) {
    return place == Clothes || place == Face || place == Hair || place == Leg;
}

bool IsAttached(LocationDressUp place) {
    return place == Hat || place == Wings || place == Shoes || place == Anklets;
}

Ref<Look> LookOf(const DressupTemplate& dress, const pony::Breed& breed) {
    // The key must tell apart whatever changes the result of Make; without the breed number,
    // ponies of different breeds would share one hair colour.
    const std::string key = dress.ResName + (dress.Type == Hair ? "/" + std::to_string(breed.Number) : "");
    const auto bindPoses = dress.Type == Wings         ? WingBindPoses
                           : IsPartOfModel(dress.Type) ? pony::BindPoses
                                                       : nullptr;
    return SharedLook(
        key, [&] { return Make(dress, breed); }, bindPoses);
}

}  // namespace fw::content
