#pragma once

#include "content/dresses/Garment.h"
#include "content/ponies/Breeds.h"
#include "tables/LocationDressUp.h"

namespace fw {
struct DressupTemplate;
}

namespace fw::content {

/// The templates of all that is hung on a pony's anchors.
void RegisterWardrobe();

/// Whether the dresses of that place are nodes of the pony itself, moved by its skeleton.
bool IsPartOfModel(LocationDressUp place);
bool IsAttached(LocationDressUp place);

/// A dress of either kind as that pony wears it.
Ref<Look> LookOf(const DressupTemplate& dress, const pony::Breed& breed);

// The recipes, by the number that ends the name of the dress's model.

Garment MakeClothes(int number);
Garment MakeLegwear(int number);
Garment MakeFace(int number);
/// Mane and tail, in the pony's own colours.
Garment MakeHair(int number, const pony::Breed& breed);
/// Around the hat's seat.
Garment MakeHat(int number);
/// Around a hoof that stands on the origin.
Garment MakeShoe();
Garment MakeAnklet();
/// The pair, around the wings' seat.
Garment MakeWings(int number);

}  // namespace fw::content
