/*
 * Lines the road with a street of houses, with one landmark among them. House derives its colours,
 * height, front and roof from a single number, and PrettyTown numbers the plots so that the
 * stretches of the world differ. Lamps and bunting share one count and distance, so the bunting
 * hangs from lamp to lamp.
 */
#include "content/runner/worlds/Stretch.h"

namespace fw::content::runner {
namespace {

using namespace kit;

constexpr std::pair<Color, Color> kWallsAndRoofs[] = {
    {kBlush, kViolet}, {kButter, kCherry}, {kMint, kRose},       {kSky, kTangerine},
    {kCream, kTeal},   {kLilac, kBerry},   {kPeach, kCornflower}};

// The remainders by 7, 2 and 3 choose independently. House 5 gets lilac walls and a berry roof,
// the lower height of 2.2, a shop front and a gable.
Shape House(int number) {
    const auto [wall, roof] = kWallsAndRoofs[number % std::size(kWallsAndRoofs)];
    const Vector3 size(2.7f, number % 2 == 0 ? 2.7f : 2.2f, 2.4f);
    const Shape window = ArchWindow(0.45f, 0.65f);
    Shape front = Door(0.6f, 1.05f, roof).Move(0.7f, 0, 0) + window.Up(size.y - 0.82f).Row(2, {1.2f, 0, 0});
    front += number % 3 == 0
                 ? ShutteredWindow(0.5f, 0.55f, roof).Move(-0.55f, 0.5f, 0)
                 : (ShopWindow(1, 0.65f).Up(0.35f) + Awning(1.3f, 0.5f, roof).Up(1.35f)).Move(-0.5f, 0, 0);
    // The heart window belongs to the gable alone, as the sum binds tighter than the choice. A hip
    // roof has no upright front to carry it.
    const Shape top = number % 3 == 1 ? HipRoof({size.x, 1.3f, size.z}, roof)
                                      : GableRoof({size.x, 1.5f, size.z}, roof, wall) +
                                            OnFront(HeartWindow(0.45f).Up(0.5f), size.z + 0.04f);
    return (Walls(size, wall) + top.Up(size.y) + OnFront(front, size.z) +
            OnSides(Slit(0.45f, 0.7f).Up(1.1f).Row(2, {1, 0, 0}), size.x))
        .Shaded();
}

Shape ClockTower() {
    // The upper ledge reaches from 4.7 to 4.88, so the roof at 4.85 starts inside it.
    return (Walls({1.8f, 4.8f, 1.8f}, kCream) + Ledge(2, 2, 0.18f, kRose).At({kUp * 2.9f, kUp * 4.7f}) +
            OnionRoof(1, 1.9f, kTeal, kMint).Up(4.85f) +
            OnFront(ClockFace(0.6f).Up(3.9f) + Door(0.7f, 1.2f, kViolet) + ArchWindow(0.45f, 0.7f).Up(1.8f),
                    1.8f))
        .Shaded();
}

Shape BalloonStall() {
    const Shape poles = Rod(kZero, kUp * 1.4f, 0.03f).Ring(4, 0.7f).TurnY(45).Paint(kSnow);
    const Shape stall = RoundLedge(0.75f, 0.55f, kSky) + poles + TentRoof(0.9f, 0.7f, kCherry).Up(1.4f);
    return stall.Shaded() +
           Many(4, [](int i) {
               return Balloon(Vector3(0.3f * i - 0.5f, 2.1f + 0.35f * (i % 2), 0), 0.26f, kRainbow[i]);
           }).Move(0.9f, 0.3f, -0.4f);
}

}  // namespace

void PrettyTown(Stretch& stretch) {
    constexpr int kLamps = 3;
    constexpr int kPlots = 4;
    stretch.Pave({.Light = Lighter(kBlush, 0.45f),
                  .Dark = Lighter(kBlush, 0.1f),
                  .Kerb = kSnow,
                  .Rows = 44,
                  .Columns = 2});
    stretch.Lay(kCream, Mix(kCream, kPeach, 0.3f), 0, 2.2f);
    stretch.Lay(kGrass, Mix(kGrass, kLime, 0.25f), 2.2f);
    stretch.Hills(kGrass, kTeal);
    stretch.Line(Lamp().Shaded(), 0.55f, kLamps, 1.25f);
    stretch.Edge(
        [](float length) {
            // An edge piece has to run from 0 to its length, so the bunting is moved along by that
            // much.
            return Bunting({-length, 2, 0}, {0, 2, 0}, 10).Move(length, 0, 0);
        },
        0.55f, kLamps);

    // Plots alternate between the sides: plot 0 is on the left at 0.0625, plot 1 on the right at
    // 0.1875. Neighbours on one side are a quarter of the stretch apart.
    for (int plot = 0; plot < 2 * kPlots; ++plot) {
        const float side = plot % 2 == 0 ? kLeft : kRightSide;
        const float along = (static_cast<float>(plot) + 0.5f) / (2 * kPlots);
        const bool isLandmark = plot == 2 + stretch.Variant;
        const Shape landmark = !isLandmark            ? Shape()
                               : stretch.Variant == 0 ? ClockTower()
                               : stretch.Variant == 1 ? BalloonStall()
                                                      : BlossomTree();
        // Adding three times the variant keeps the remainder by 3, so a plot keeps its front and
        // roof type, while its height and colours change.
        stretch.Put(isLandmark ? landmark : House(plot + 3 * stretch.Variant), side, isLandmark ? 2.6f : 3.6f,
                    along, 1.12f, 52);
    }
    stretch.Scatter({Topiary(), Topiary(kSky, kLime)}, 2, 1, 1.5f, 1.2f);
    stretch.Scatter({FarTree(), FarTree(kBlush), FarTree(kLime)}, 7, 6.5f, 13, 1.5f);
}

}  // namespace fw::content::runner
