/*
 * Assembles the castle from walls, towers and fittings that are each built around the origin and
 * then moved into place. The gatehouse and the keep are made separately, FairyCastle rings them
 * with ramparts and corner towers, and shading comes after everything is joined. The front is
 * towards -z, and parts overlap on purpose to hide their ends.
 */
#include "content/kit/architecture/Castle.h"

#include "content/kit/Architecture.h"

namespace fw::kit {
namespace {

Shape Gatehouse(const CastleColors& colors, const TowerStyle& towers) {
    constexpr float kDepth = 1.2f;
    const Shape front = Gate(1.5f, 2.1f, Mix(kViolet, kLilac, 0.3f)) + Steps(1.7f, 2);
    return Walls({2.8f, 3, kDepth}, colors.Wall) + Ledge(2.8f, kDepth + 0.25f, 0.18f).Up(2.95f) +
           Merlons(2, 4, 0.25f, kSnow).Move(0, 3.1f, -0.55f) + OnFront(front, kDepth) +
           Tower(0.58f, 3.5f, towers).Move(1.65f, 0, -0.35f).MirrorX();
}

Shape Keep(const CastleColors& colors, const TowerStyle& main, const TowerStyle& other) {
    constexpr float kDepth = 3;
    const Shape windows = ArchWindow(0.5f, 0.95f).Move(1.45f, 3.5f, 0).MirrorX();
    const Shape hall = Walls({4.8f, 5, kDepth}, colors.Keep) + Ledge(5.1f, kDepth + 0.3f, 0.22f).Up(4.9f) +
                       OnFront(windows, kDepth) + OnBack(windows, kDepth) +
                       Merlons(4, 7, 0.22f, kSnow).Move(0, 5.1f, -kDepth / 2);
    // The bay is 1.4 deep and moves to z = -1.1, so its front is at -1.8, 0.3 ahead of the hall's
    // at -1.5, and its back is buried in the hall.
    const Shape bay =
        Walls({1.9f, 6, 1.4f}, colors.Wall) + GableRoof({1.9f, 1.5f, 1.4f}, colors.Roof, colors.Wall).Up(6) +
        OnFront(HeartWindow(0.8f, kGold).Up(6.05f) + ArchWindow(0.7f, 1.15f).Up(4.05f) + Balcony(0.7f).Up(4),
                1.4f);
    // A copy, because the corner towers still use the main style unchanged.
    TowerStyle spire = main;
    spire.Wall = colors.Keep;
    spire.Sides = kMedium;
    return hall + bay.Move(0, 0, -1.1f) + Tower(1.1f, 9.4f, spire).Move(0, 0, 0.5f) +
           Turret(0.42f, 1.5f, other).Move(2.4f, 4.6f, -1.5f).MirrorX() +
           Tower(0.72f, 7.7f, other).Move(-1.9f, 0, 0.9f) + Tower(0.66f, 6.9f, other).Move(2, 0, 0.9f) +
           Turret(0.36f, 1.5f, other).Move(1.2f, 8.1f, 0.3f);
}

}  // namespace

Shape FairyCastle(bool tiled, const CastleColors& colors) {
    const TowerStyle main{.Wall = colors.Wall, .Roof = colors.Roof, .TileRows = tiled ? 4 : 0, .Flag = kGold};
    const TowerStyle other{
        .Wall = colors.Wall, .Roof = colors.OtherRoof, .TileRows = tiled ? 3 : 0, .Flag = kBerry};
    // The banner's z of -0.25 is half the rampart's thickness, which puts it on the outer face.
    const Shape frontWall =
        Rampart(2, 2.2f, 0.5f, colors.Wall) + Banner(0.5f, 1.1f, colors.Roof).Move(-0.1f, 1.95f, -0.25f);
    // Built for +x only and mirrored below. The side rampart spans z = -1.8 to 1.8 and ends inside
    // the corner towers, which reach in to -1.3 and 1.55.
    const Shape side =
        frontWall.Move(3, 0, -2.3f) + Rampart(3.6f, 2.2f, 0.5f, colors.Wall).TurnY(90).Move(4.4f, 0, 0) +
        Tower(0.9f, 3.9f, main).Move(4.4f, 0, -2.2f) + Tower(0.75f, 4.9f, main).Move(4.1f, 0, 2.3f);
    return (Gatehouse(colors, other).Move(0, 0, -2.5f) + side.MirrorX() +
            Rampart(7, 2.2f, 0.5f, colors.Wall).Move(0, 0, 2.5f) + Keep(colors, main, other).Move(0, 0, 0.7f))
        .Shaded(0.55f, 0.9f)
        .Tint(kWhite.WithAlpha(0.85f));
}

}  // namespace fw::kit
