/*
 * Registers a sheet with a cell for each basic solid of the kit. Where a solid needs an outline or
 * a path, that is made first, then given its volume, and bent, repeated or coloured last, so the
 * lines also serve as examples of how the calls chain.
 */
#include "content/kit/Shapes.h"
#include "tools/sheet/Sheet.h"

namespace fw::kit {
namespace {

const NamedSheet kSolids("solids", [](Sheet& sheet) {
    sheet.AddShape("RoundedBox", RoundedBox({1, 0.8f, 1}, 0.12f).Paint(kCream));
    sheet.AddShape("Cylinder", Cylinder(0.5f, 1, kMedium, 0.08f).Stripes({kRose, kSnow}, 7, {0.5f, 1, 0}));
    sheet.AddShape("Cone", Cone(0.5f, 1).Wedges({kLilac, kCream}, 12));
    sheet.AddShape("Dome", Dome(0.5f, 0.4f).Paint(kMint));
    sheet.AddShape("Capsule", Capsule(0.3f, 1).Gradient(kRose, kButter));
    sheet.AddShape("Sphere", Sphere(0.5f, kHigh).Paint(kSky));
    sheet.AddShape("Torus", Torus(0.4f, 0.18f, kHigh, kLow).Paint(kPeach));
    // The points are pairs of radius and height from the foot up: widest, 0.5, at height 0.4 and
    // narrowest, 0.15, at 0.9.
    sheet.AddShape(
        "Lathe", Lathe(outline::Smooth({{0.2f, 0}, {0.5f, 0.4f}, {0.15f, 0.9f}, {0.3f, 1.1f}})).Paint(kTeal));
    // Each section is a scale and a height. The 2 by 1 base shrinks to 1.1 by 0.55 at height 0.4
    // and closes to a point at 1.2.
    sheet.AddShape("Loft",
                   Loft(outline::Rectangle(2, 1, 0.2f), {{1, 0}, {0.55f, 0.4f}, {0, 1.2f}}).Paint(kViolet));
    sheet.AddShape("Slab", Slab(outline::Scallop(1, 8, 0.2f), 0.2f, 0.06f).Paint(kBiscuit));
    sheet.AddShape("Star", Extrude(outline::Rounded(outline::Star(0.5f), 0.08f), 0.2f, 0.04f).Paint(kGold));
    sheet.AddShape("Heart", Puffy(outline::Heart(1), 0.45f, 3).Paint(kBerry));
    sheet.AddShape("Crescent", Extrude(outline::Crescent(0.5f), 0.15f).Paint(kButter));
    // Paint comes after Rosette and so colours the whole flower, not a single petal.
    sheet.AddShape("Petals", Puffy(outline::Petal(0.4f, 0.6f), 0.12f).Rosette(6).Paint(kBlush));
    sheet.AddShape("Leaf", Puffy(outline::Leaf(0.5f, 1), 0.1f).Bend(40).Paint(kLeaf));
    // Both parts use the same arch, so the panel fits its frame; a change to one needs the other.
    // Each is painted before the sum, which keeps the two colours apart.
    sheet.AddShape("Frame", Frame(outline::Arch(0.6f, 1), 0.12f, 0.08f).Paint(kSnow) +
                                Flat(outline::Arch(0.6f, 1)).Paint(kWood));
    sheet.AddShape("Frill", Extrude(outline::Frill(1, 0.3f, 4), 0.05f).Paint(kCherry));
    sheet.AddShape("Tube", Tube(path::Helix(0.4f, 0.1f, 1, 2), {0.16f, 0.04f}).Paint(kCornflower));
    sheet.AddShape("Loop", Loop(path::Of(outline::Heart(1)), 0.06f).Paint(kGold));
    // The side puffs sit 0.5 from the middle, whose radius is also 0.5, so all three overlap into
    // one mass.
    sheet.AddShape(
        "Puffs",
        Puffs({{kZero, 0.5f}, {kRight * 0.5f, 0.35f}, {-kRight * 0.5f, 0.4f}}, kMedium).ShadedAloft());
});

}  // namespace
}  // namespace fw::kit
