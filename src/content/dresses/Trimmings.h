#pragma once

#include "content/dresses/Garment.h"
#include "content/kit/Palette.h"

/// Small ornaments, already dyed. Each lies around the origin, upright, faces +z and reaches about 1 from it.
namespace fw::content::trim {

inline const Fabric kGilt = Untinted(kit::kGold);
inline const Fabric kPearl = Untinted(kit::kSnow);
inline const Fabric kGreenery = Untinted(kit::kLeaf);
inline constexpr Color kSteel = Color::Hex(0xC3CDEB);
inline constexpr Color kInk = Color::Hex(0x6552B8);

MeshData Bead(const Fabric& fabric, int sides = 6);
MeshData Button(const Fabric& fabric);
MeshData Gem(const Fabric& fabric);
MeshData Heart(const Fabric& fabric);
MeshData Star(const Fabric& fabric);
MeshData Flower(const Fabric& petals, const Fabric& middle);
/// Grows from the origin towards +y.
MeshData Leaf(const Fabric& fabric, float width = 0.3f);
MeshData Bow(const Fabric& fabric);
MeshData Bell(const Fabric& fabric);
MeshData Shell(const Fabric& fabric);
MeshData Satchel(const Fabric& bag, const Fabric& flap);
/// Stands on the origin, flat from side to side.
MeshData Spike(const Fabric& fabric);
/// Lies in the plane y = 0.
MeshData Hoop(const Fabric& fabric, float thickness, int corners = 12, int sides = 4);

/// The ornament at that size and place, facing `outwards`, and rolled by `roll` degrees.
MeshData Pinned(MeshData ornament, float size, const Vector3& position, const Vector3& outwards = kForward,
                float roll = 0);
/// Copies all round a level circle, facing outwards and tipped back by `tilt` degrees.
MeshData Circlet(const MeshData& ornament, float size, int count, float radius, float height, float tilt = 0);
/// With a back like its front.
MeshData TwoFaced(MeshData ornament);

}  // namespace fw::content::trim
