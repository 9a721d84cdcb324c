/*
 * Models what stands on the track, and the pieces that the barrel and the pot break into. Each
 * function builds its parts from simple solids, paints them and joins them with +, and parts that
 * come in pairs are made once and mirrored. On the cart, the barrel and the pot, the flowers or
 * the star are added after Shaded, which therefore doesn't change their colours.
 */
#include "content/runner/props/Props.h"

#include "content/kit/Architecture.h"
#include "content/kit/Scenery.h"

namespace fw::content::runner {

using namespace kit;

Shape Hurdle(const Color& color) {
    const Shape post = RoundedBox({0.11f, 0.5f, 0.11f}, 0.03f).Paint(kSnow) +
                       Sphere(0.075f, 6).Up(0.53f).Paint(kGold) + Box({0.13f, 0.05f, 0.34f}).Paint(kViolet);
    // The pole ends at x -0.5 and 0.5, in the middle of the posts, which hide its ends.
    const Shape pole = Rod({-0.5f, 0, 0}, {0.5f, 0, 0}, 0.06f, 6).Stripes({color, kSnow}, 5, kRight);
    return (post.Move(0.5f, 0, 0).MirrorX() + pole.At({kUp * 0.2f, kUp * 0.42f})).Shaded(0.5f);
}

Shape HayBale() {
    const Shape straw = RoundedBox({1.05f, 0.5f, 0.55f}, 0.1f).Stripes({kGold, Mix(kGold, kButter, 0.7f)}, 5);
    // The loop is 0.58 by 0.53 around a bale of 0.55 by 0.5, so it stands out by 0.015 on each
    // side instead of vanishing into the straw. It is drawn facing z and turned to run around the
    // bale's length.
    const Shape twine = Extrude(outline::Rectangle(0.58f, 0.53f, 0.1f, 1), 0.06f)
                            .TurnY(90)
                            .Move(0.27f, 0.25f, 0)
                            .MirrorX()
                            .Paint(kCherry);
    return (straw + twine).Shaded(0.6f);
}

Shape HayStack() {
    const Shape bale = HayBale();
    // Each bale is lifted by 0.48, a little less than its height of 0.5, so that no gap shows
    // between them. The top one is scaled before it is lifted; the other way round, its 0.96 would
    // shrink to about 0.88 and it would sink into the bale below.
    return bale + bale.TurnY(9).Up(0.48f) + bale.Scale(0.92f).TurnY(-8).Up(0.96f) +
           Flag(0.4f, kRose).Up(1.4f);
}

Shape Cart(const Color& color) {
    const Shape bed = RoundedBox({0.92f, 0.42f, 1.5f}, 0.05f).Stripes({kWood, kBiscuit}, 3).Up(0.26f);
    const Shape hood =
        Extrude(outline::Arch(1, 0.88f, 8), 1.3f).Stripes({color, kSnow}, 5, kForward).Up(0.66f);
    // The hood is 1.3 deep, so its front is at z -0.65. The dark opening lies 0.005 before it, or
    // the two surfaces would flicker through each other.
    const Shape opening =
        Flat(outline::Arch(0.72f, 0.7f, 8)).Move(0, 0.68f, -0.655f).Paint(Darker(color, 0.6f));
    const Shape apples = Sphere(0.13f, 6)
                             .At({{-0.2f, 0.76f, -0.64f},
                                  {0.2f, 0.76f, -0.64f},
                                  {0, 0.78f, -0.68f},
                                  {-0.1f, 0.95f, -0.62f},
                                  {0.1f, 0.95f, -0.62f}})
                             .Paint(kCherry);
    return (bed + hood + opening + apples).Shaded(0.5f) + Floret(0.15f, kSnow).Move(0, 0.46f, -0.76f);
}

Shape CartWheel() {
    // The wheel is made lying flat around the y axis, and the last turn brings its axle to x. The
    // spokes are as long as the tyre's radius of 0.26, so they end inside it.
    const Shape spokes = Rod(kZero, kRight * 0.26f, 0.025f, 3).Ring(6).Paint(kCream);
    return (Torus(0.26f, 0.05f, 10, 4).Paint(kCocoa) + spokes + Sphere(0.07f, kTiny).Paint(kGold)).TurnZ(90);
}

Shape Barrel() {
    const Shape staves = Lathe({{0.29f, 0}, {0.36f, 0.22f}, {0.38f, 0.4f}, {0.36f, 0.58f}, {0.29f, 0.8f}})
                             .Wedges({kTeal, Mix(kTeal, kMint, 0.5f)}, kMedium);
    // The staves are about 0.354 in radius at the widest point under a hoop, so a hoop of 0.365
    // just shows. Nearer the middle, where they bulge to 0.38, it would disappear inside them.
    const Shape hoops = Cylinder(0.365f, 0.07f).At({kUp * 0.13f, kUp * 0.6f}).Paint(kViolet);
    return (staves + hoops + Disc(0.29f).Up(0.78f).Paint(kBiscuit)).Shaded(0.5f) +
           PlumpStar(0.14f).Move(0, 0.4f, -0.38f);
}

Shape FlowerPot() {
    // Pairs of radius and height, from the foot up. The last one runs in to the axis at 0.58 and
    // so closes the pot just below its rim at 0.6.
    const Shape pot =
        Lathe({{0.2f, 0}, {0.35f, 0.22f}, {0.33f, 0.42f}, {0.25f, 0.52f}, {0.31f, 0.6f}, {0, 0.58f}}, 10)
            .Stripes({kCornflower, kCornflower, kSnow, kCornflower, kSky}, 5);
    const Shape blooms = Floret(0.13f, kRose).Move(-0.15f, 0.72f, -0.2f) +
                         Floret(0.13f, kButter).Move(0.15f, 0.72f, -0.2f) +
                         Floret(0.14f, kSnow).Move(0, 0.85f, -0.15f);
    return (pot + Ellipsoid({0.28f, 0.2f, 0.22f}, 6).Up(0.68f).Paint(kLeaf)).Shaded(0.5f) + blooms;
}

Shape Stave() {
    // A box stands on its base, so it is centred here to tumble around its own middle.
    return Box({0.16f, 0.6f, 0.04f}).Centered().Paint(kTeal);
}

Shape Shard() {
    return Extrude({{-0.14f, -0.1f}, {0.16f, -0.07f}, {0.08f, 0.15f}, {-0.06f, 0.1f}}, 0.04f)
        .Stripes({kCornflower, kSnow}, 2);
}

Shape JumpPad() {
    const Shape rim = Torus(0.46f, 0.1f, 16).Wedges({kGold, kTangerine}, 8).Up(0.12f);
    // Drawn upright with the tip at the top, then laid flat so that the tip points along the
    // track. The arrows lie at 0.18, just above the disc at 0.17.
    const Shape chevron =
        Flat({{0, 0.1f}, {-0.24f, -0.08f}, {-0.24f, -0.18f}, {0, -0.02f}, {0.24f, -0.18f}, {0.24f, -0.08f}})
            .TurnX(90)
            .Paint(kSnow);
    return rim + Disc(0.44f, 16).Up(0.17f).Paint(kTeal) +
           chevron.Row(2, kForward * 0.26f).Move(0, 0.18f, 0.04f);
}

}  // namespace fw::content::runner
