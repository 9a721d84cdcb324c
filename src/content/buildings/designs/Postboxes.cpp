/*
 * Builds five postboxes and lists them by id. Shared helpers make the letter, the slot and a post
 * with a shrub at its foot. Each design sets them on its own body, with details facing -z. Flat
 * details are kept slightly in front of the surface behind them, so the z offsets have to change
 * with the depth of the body.
 */
#include "content/buildings/parts/Parts.h"

namespace fw::content {
namespace {

using namespace kit;

/// An envelope with a heart seal, centred and facing the front.
Shape Letter() {
    return Box({0.3f, 0.2f, 0.02f}).Centered().Paint(kSnow) +
           Flat({{-0.15f, 0.1f}, {0.15f, 0.1f}, {0, -0.02f}}).Paint(kStone).Move(0, 0, -0.016f) +
           HeartDecal(0.09f).Move(0, 0, -0.01f);
}

// The opening lies at z -0.07, 0.01 in front of the plate's face at -0.06, so the two do not share
// a plane.
Shape Slot() {
    return Box({0.36f, 0.13f, 0.12f}).Paint(kGold) +
           Flat(outline::Rectangle(0.28f, 0.05f)).Paint(kPlum).Move(0, 0.065f, -0.07f);
}

// The post is 0.75 tall. Callers lift their box by 0.72, which sinks the post's top 0.03 into it.
Shape Post(const Color& color) {
    return Shrub(0.36f, kGrass).Scale(1, 0.4f, 1) + Box({0.12f, 0.75f, 0.12f}).Open().Paint(color);
}

Design PillarBox() {
    // The slot is 0.12 deep, so at z -0.27 it reaches -0.33: its back is buried in the round wall
    // of radius 0.31 and its face stands clear.
    return RoundWalls(0.31f, 0.95f, kCherry, kPlum) + Dome(0.38f, 0.24f, 10).Paint(kCherry).Up(0.95f) +
           Knob(0.07f).Up(1.22f) + Slot().Move(0, 0.72f, -0.27f) + Letter().Move(0, 0.48f, -0.31f);
}

Design GardenMailbox() {
    // The body's front is at -0.375, half of 0.75. The door lies just ahead at -0.385 and the
    // letter ahead of that.
    const Shape box = Extrude(outline::Arch(0.48f, 0.45f), 0.75f, 0.03f).Paint(kSky) +
                      Flat(outline::Arch(0.34f, 0.32f)).Paint(kCornflower).Move(0, 0.05f, -0.385f) +
                      Letter().TurnZ(12).Move(0, 0.18f, -0.42f);
    return Post(kSnow) + (box + Flag(0.5f, kCherry).TurnY(-90).Move(0.26f, 0.2f, -0.15f)).Up(0.72f);
}

Design BirdhouseMailbox() {
    // The roof boards are turned by 42 degrees to follow the gable, which rises 0.25 over 0.28.
    // They are tilted before being moved and mirrored.
    const Shape house =
        Extrude({{-0.22f, 0}, {0.22f, 0}, {0.28f, 0.4f}, {0, 0.65f}, {-0.28f, 0.4f}}, 0.46f).Paint(kButter) +
        Box({0.5f, 0.07f, 0.6f}).TurnZ(-42).Move(0.16f, 0.5f, 0).MirrorX().Paint(kRose) +
        HeartDecal(0.18f, kPlum).Move(0, 0.42f, -0.23f) + Letter().TurnZ(-8).Move(0, 0.17f, -0.25f);
    return Post(kWood) + house.Up(0.72f);
}

Design TurretPostbox() {
    return RoundWalls(0.3f, 0.9f, kLilac, kSnow, kLow) + ConeRoof(0.32f, 0.65f, kBerry, 0, kLow).Up(0.9f) +
           Slot().Move(0, 0.65f, -0.27f) + Letter().Move(0, 0.43f, -0.31f);
}

Design OwlPostbox() {
    const Shape eye = Flat(outline::Circle(0.14f, 8)).Paint(kSnow) +
                      Flat(outline::Circle(0.07f, 7)).Paint(kPlum).Move(0, 0, -0.015f);
    // One eye, ear and wing are placed on the +x side, and MirrorX later supplies the others.
    const Shape side = eye.TurnX(12).TurnY(-20).Move(0.14f, 0.6f, -0.33f) +
                       Cone(0.1f, 0.22f, 4).TurnZ(-25).Paint(kViolet).Move(0.18f, 0.74f, 0) +
                       Ellipsoid({0.08f, 0.25f, 0.18f}, kTiny).TurnZ(12).Paint(kViolet).Move(0.35f, 0.35f, 0);
    const Shape owl = Ellipsoid({0.36f, 0.44f, 0.34f}, kLow).Paint(kLilac).Up(0.42f) + side.MirrorX() +
                      Cone(0.05f, 0.13f, 4).TurnX(-130).Paint(kTangerine).Move(0, 0.5f, -0.34f) +
                      Letter().Move(0, 0.29f, -0.36f);
    // The owl's lowest point is 0.42 - 0.44 + 0.38 = 0.36, a little inside the stump's top at
    // 0.42, so it does not float.
    return Cone(0.36f, 0.42f, 7, 0.26f).Open().Gradient(kWood, kBiscuit) + owl.Up(0.38f);
}

}  // namespace

Designs Postboxes() {
    return {
        {"Postbox01_a02", PillarBox},        {"Postbox01_a04", GardenMailbox},
        {"Postbox01_a07", BirdhouseMailbox}, {"Postbox03_a09", TurretPostbox},
        {"Postbox03_e12", OwlPostbox},
    };
}

}  // namespace fw::content
