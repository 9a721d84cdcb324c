/*
 * Models the carts, most of them as a load set on a common Handcart. The helpers and the loads
 * work in the cart's own space, where x is its length and z its width, and Parked turns the
 * finished whole at the end. Loads are placed against kBedHeight, so they follow if the bed is
 * raised. None of the carts has moving parts, and Carts maps the icon names to the functions that
 * build them.
 */
#include "content/buildings/parts/Parts.h"

namespace fw::content {
namespace {

using namespace kit;

// Carts are modelled side-on, along x, and then turned to lie along their footprint.

constexpr float kBedHeight = 0.78f;

// The shape turns into a Design through its constructor, as a body without motions. Turning comes
// last, because anything added afterwards would have to be placed along other axes.
Design Parked(const Shape& cart) {
    return cart.TurnY(-90);
}

Shape Handle(const Color& color) {
    // The bar starts and ends at x = 0.55, inside the box that reaches to 0.65, so the open ends
    // of the tube are hidden.
    return Tube({{0.55f, 0.6f, -0.24f}, {0.93f, 0.82f, -0.24f}, {0.93f, 0.82f, 0.24f}, {0.55f, 0.6f, 0.24f}},
                0.03f, 3, Ends::Open)
        .Paint(color);
}

/// A box on two big wheels and a leg.
Shape Handcart(const Color& body, const Color& wheels) {
    // A wheel is lifted by its own radius so that it touches the ground, here 0.32; the other
    // carts do the same. The ledge starts a little under kBedHeight, so a load placed at that
    // height meets it. The leg stands on the side of the handle, across from the wheels.
    return Box({1.3f, 0.45f, 0.62f}).Taper(1.1f).Paint(body).Up(0.3f) +
           Ledge(1.52f, 0.76f, 0.07f).Up(kBedHeight - 0.05f) +
           Wheel(0.32f, wheels).Move(-0.25f, 0.32f, -0.39f).MirrorZ() + Handle(wheels) +
           Rod({0.5f, 0, 0}, {0.5f, 0.3f, 0}, 0.04f, 4).Paint(wheels);
}

/// A bed on four small wheels.
Shape Wagon(const Color& body, const Color& wheels) {
    // One wheel mirrored both ways makes four, set at z = 0.39 to clear the sides of the bed.
    return Box({1.6f, 0.4f, 0.62f}).Taper(1.1f).Stripes({body, Lighter(body, 0.25f)}, 2).Up(0.28f) +
           Wheel(0.24f, wheels).Move(0.5f, 0.24f, -0.39f).MirrorX().MirrorZ();
}

Design IceCreamCart() {
    return Parked(Handcart(kMint, kRose) + Parasol(1.7f, 0.5f, kRose).Move(0.35f, 0, 0) +
                  IceCream(0.95f, kBlush).Move(-0.42f, kBedHeight - 0.1f, 0) +
                  Dome(0.13f, 0.15f, 6).Paint(kCocoa).Move(0.05f, kBedHeight, 0.17f).MirrorZ());
}

Design FlowerCart() {
    // Five flowers stand from x = -0.54 to 0.54 at steps of 0.27. Odd ones are tulips towards the
    // back and even ones daisies towards the front, so i = 1 is a yellow tulip at (-0.27, 0.15)
    // and the zigzag looks full with few flowers.
    const Shape flowers = Many(5, [](int i) {
        const Shape flower = i % 2 ? Tulip(i == 1 ? kButter : kViolet) : Daisy(i == 2 ? kSnow : kRose);
        return flower.Scale(1.9f).Move(0.27f * i - 0.54f, kBedHeight - 0.05f, i % 2 ? 0.15f : -0.12f);
    });
    return Parked(Handcart(kSky, kWood) + Dome(0.33f, 0.2f, 7).Scale(2, 1, 1).Paint(kLeaf).Up(kBedHeight) +
                  flowers);
}

Design AppleCart() {
    const Shape apple = Sphere(0.17f, 7).Gradient(kCherry, Lighter(kCherry, 0.25f));
    // Four apples in a row, mirrored, make eight. The step of 0.33 is just under an apple's width
    // of 0.34, so they touch. Two green ones with a leaf lie on top, and painting them replaces
    // the red gradient.
    const Shape heap =
        apple.Row(4, kRight * 0.33f).Move(0, 0.1f, 0.15f).MirrorZ() +
        (apple.Paint(kLime) + Frond(0.1f, 0.18f).TurnZ(-30).Up(0.15f)).Row(2, kRight * 0.42f).Up(0.33f);
    return Parked(Handcart(kBiscuit, kLeaf) + heap.Up(kBedHeight));
}

Design BalloonCart() {
    const Shape bunch = Balloon({0, 1.3f, 0}, 0.25f, kRose) + Balloon({-0.42f, 1, 0.1f}, 0.23f, kButter) +
                        Balloon({0.42f, 1.05f, 0.05f}, 0.23f, kSky) +
                        Balloon({0.05f, 0.75f, -0.2f}, 0.22f, kMint);
    return Parked(Handcart(kViolet, kGold) + StarDecal(0.14f).Move(0.35f, 0.53f, -0.33f).MirrorZ() +
                  bunch.Up(kBedHeight));
}

Design CoveredWagon() {
    // The hood is 1.5 long and ends at z = 0.75 either way. The violet openings lie at 0.765, a
    // little in front, because surfaces in the same plane would flicker.
    const Shape hood =
        Extrude(outline::Arch(0.82f, 0.8f), 1.5f).Open().Stripes({kCream, kBlush}, 5, kForward) +
        Flat(outline::Arch(0.46f, 0.6f)).Paint(kViolet).Move(0, 0, -0.765f).MirrorZ();
    return Parked(Wagon(kWood, kCherry) + hood.TurnY(90).Up(0.68f));
}

Design PopcornCart() {
    // Ten sides and ten wedges give each side one colour. The number has to stay even, or two
    // sides of the same colour would meet.
    const Shape tub = Lathe({{0.22f, 0}, {0.33f, 0.55f}}, 10).Wedges({kCherry, kSnow}, 10);
    const Shape corn =
        Knob(0.15f, Lighter(kButter, 0.4f)).Ring(5, 0.2f).Up(0.6f) + Knob(0.17f, kCream).Up(0.76f);
    return Parked(
        Handcart(kCherry, kGold) + (tub + corn).Move(-0.3f, kBedHeight, 0) +
        (tub + Knob(0.3f, kCream).Up(0.6f)).Scale(0.45f).Row(2, kRight * 0.32f).Move(0.38f, kBedHeight, 0));
}

Design LollipopCart() {
    const Shape sweets = Lollipop(0.85f, 0.32f, kBerry) +
                         Lollipop(0.55f, 0.24f, kTeal).TurnZ(12).Move(-0.38f, 0, -0.12f) +
                         Lollipop(0.6f, 0.24f, kTangerine).TurnZ(-12).Move(0.38f, 0, -0.12f) +
                         CandyCane(0.7f, 0.045f).Move(-0.65f, 0, 0.2f);
    return Parked(Handcart(kBlush, kViolet) + sweets.Up(kBedHeight));
}

Design CarrotBarrow() {
    // The pairs trace the tub from the middle of its floor outwards, up the sloping wall and in
    // over the rim. Lifted by 0.3 the rim is at 0.72, so the soil at 0.66 lies a little below it.
    const Shape tub =
        Loft(outline::Rectangle(1.15f, 0.8f, 0.2f, 1), {{0, 0}, {0.65f, 0}, {1, 0.42f}, {0.88f, 0.42f}})
            .Paint(kTeal)
            .Up(0.3f) +
        Disc(0.36f, kLow).Scale(1.5f, 1, 1).Paint(kCocoa).Up(0.66f);
    // The shafts run from both sides of the single front wheel, spreading from z = 0.06 to 0.33
    // towards the hands. The legs start where the shafts pass x = 0.35 and go down to the ground.
    const Shape frame = (Rod({-0.68f, 0.25f, 0.06f}, {0.95f, 0.62f, 0.33f}, 0.035f, 4) +
                         Rod({0.35f, 0.45f, 0.23f}, {0.4f, 0, 0.26f}, 0.035f, 4))
                            .MirrorZ()
                            .Paint(kWood);
    const Shape carrots = Many(5, [](int i) {
        // The carrots fan out: the first leans 24 degrees to the left at x = -0.3, the third
        // stands upright in the middle, and the last leans 24 degrees to the right at x = 0.3.
        return Carrot(0.6f).TurnZ(24 - 12.0f * i).Move(0.15f * i - 0.3f, 0.42f, i % 2 ? 0.15f : -0.12f);
    });
    return Parked(tub + frame + carrots + Wheel(0.26f, kCherry).Move(-0.68f, 0.26f, 0));
}

Design GiftSleigh() {
    const Shape side = Extrude({{-0.6f, 0.2f},
                                {0.6f, 0.2f},
                                {0.8f, 0.95f},
                                {0.55f, 0.9f},
                                {0.3f, 0.58f},
                                {-0.35f, 0.55f},
                                {-0.6f, 0.75f},
                                {-0.75f, 0.7f}},
                               0.7f, 0.05f)
                           .Paint(kBerry);
    // The posts are 0.25 high and the body starts at 0.2, so they reach into it. The runner is
    // made in the middle, then moved to one side and mirrored together with the star.
    const Shape runner = Tube({{0.85f, 0.04f, 0}, {-0.65f, 0.04f, 0}, {-0.9f, 0.2f, 0}, {-0.88f, 0.42f, 0}},
                              0.04f, 4, Ends::Flat) +
                         Rod(kZero, kUp * 0.25f, 0.03f, 3).Row(2, kRight * 0.8f);
    // The presents stand at 0.55, slightly below the top edge of the body, so that they do not
    // float where that edge slopes.
    return Parked(
        side +
        (runner.Paint(kGold).Move(0, 0, -0.33f) + StarDecal(0.14f).Move(0.05f, 0.39f, -0.35f)).MirrorZ() +
        Present(0.5f, kSky, kSnow).Move(0.2f, 0.55f, 0) +
        Present(0.34f, kButter, kViolet).TurnY(20).Move(-0.27f, 0.55f, 0));
}

}  // namespace

Designs Carts() {
    return {
        {"Cart01", IceCreamCart}, {"Cart02", FlowerCart},   {"Cart03", AppleCart},
        {"Cart04", BalloonCart},  {"Cart05", CoveredWagon}, {"Cart06", PopcornCart},
        {"Cart07", LollipopCart}, {"Cart08", CarrotBarrow}, {"Cart09", GiftSleigh},
    };
}

}  // namespace fw::content
