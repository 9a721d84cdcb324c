/*
 * Builds windows, doors and clocks as thin pictures that face -z, for laying on a wall at z = 0.
 * Flat figures are stacked in numbered layers, with raised frames around them. The On functions
 * then carry a finished piece from the origin to a face of a building, which must itself be
 * centred there.
 */
#include "content/kit/architecture/Openings.h"

#include "content/kit/scenery/Plants.h"

namespace fw::kit {
namespace {

/// The step between flat layers.
constexpr float kLayer = 0.014f;

// Higher layers lie further forward, so layer 3 is at z = -0.042. Figures that overlap in
// different colours need different layers, or they would flicker.
Shape Layer(const Outline& figure, int layer) {
    return Flat(figure).Move(0, 0, -kLayer * layer);
}

Shape Pane(const Outline& figure, int layer) {
    return Layer(figure, layer).Gradient(Color::Hex(0xA9E6FF, 0.5f), Color::Hex(0x5F8FEA, 0.5f));
}

// Both bars share layer 2, which does no harm where they cross because they have one colour. The
// cross is centred on the origin.
Shape Bars(float width, float height, const Color& color) {
    constexpr float kBar = 0.04f;
    return (Layer(outline::Rectangle(width, kBar), 2) + Layer(outline::Rectangle(kBar, height), 2))
        .Paint(color);
}

Shape Planks(float width, float height, const Color& color, int count) {
    return Layer(outline::Arch(width, height), 1).Stripes({color, Lighter(color, 0.16f)}, count, kRight);
}

}  // namespace

Shape Glazing(const Outline& figure, const Color& frame, float frameWidth) {
    return Pane(figure, 1) + Frame(figure, frameWidth, frameWidth * 0.9f).Paint(frame);
}

Shape ArchWindow(float width, float height, const Color& frame) {
    // The arch stands on the origin but the bars are centred, so they go up by half the height.
    return Glazing(outline::Arch(width, height, 4), frame) + Bars(width, height, frame).Up(height / 2);
}

Shape RoundWindow(float radius, const Color& frame) {
    return Glazing(outline::Circle(radius, 10), frame) + Bars(2 * radius, 2 * radius, frame);
}

Shape HeartWindow(float width, const Color& frame) {
    return Glazing(outline::Heart(width, 14), frame, 0.06f);
}

Shape ShutteredWindow(float width, float height, const Color& shutters) {
    // The inner edge lies at 0.495 of the width plus 0.05, so on a window 1 wide the shutter
    // begins at 0.545, just beside the opening at 0.5.
    const Shape shutter = Layer(outline::Rectangle(width * 0.45f, height * 1.1f, 0.06f, 1), 2)
                              .Paint(shutters)
                              .Move(width * 0.72f + 0.05f, 0, 0);
    return (Glazing(outline::Rectangle(width, height), kSnow, 0.06f) + Bars(width, height, kSnow) +
            shutter.MirrorX())
        .Up(height / 2);
}

Shape Slit(float width, float height, const Color& frame) {
    const Outline arch = outline::Arch(width, height, 4);
    // The negative inset enlarges the arch by a fifth of the width. The pane lies one layer ahead
    // and covers all but that border.
    return Layer(outline::Inset(arch, -width * 0.2f), 1).Paint(frame) + Pane(arch, 2);
}

Shape ShopWindow(float width, float height, const Color& frame) {
    const Shape gleam =
        Layer(outline::Rectangle(0.07f, height * 0.6f), 2).TurnZ(-28).Paint(kSnow.WithAlpha(0.5f));
    // The second gleam is smaller, but its z scale stays 1 so that it keeps its distance from the
    // pane.
    return (Glazing(outline::Rectangle(width, height, 0.1f, 1), frame) + gleam.Move(-width * 0.2f, 0, 0) +
            gleam.Scale(0.6f, 0.6f, 1).Move(0.13f - width * 0.2f, 0, 0))
               .Up(height / 2) +
           Box({width + 0.24f, 0.07f, 0.26f}).Open(kForward).Paint(frame).Up(-0.08f);
}

Shape WindowBox(float width, const Color& flowers, const Color& box) {
    // The dome's radius is half the width, so this z scale makes the leaves 0.22 deep at any
    // width.
    const Shape leaves = Dome(width / 2, 0.14f, 6).Scale(1, 1, 0.22f / width).Paint(kLeaf);
    const Shape blooms =
        Floret(0.085f, flowers).TurnX(35).Row(3, kRight * (width * 0.32f)).Move(0, 0.09f, -0.1f);
    // The box is 0.2 deep, and moving it by half of that sets its open back against the wall.
    return (Box({width, 0.15f, 0.2f}).Taper(1.12f).Open(kForward).Paint(box).Up(-0.15f) + leaves + blooms)
        .Move(0, -0.07f, -0.1f);
}

Shape Door(float width, float height, const Color& color, const Color& frame) {
    // Planks are on layer 1, the heart on 2 and the knob on 3, so each shows over the one before.
    return Planks(width, height, color, 3) +
           Frame(outline::Arch(width, height), 0.1f, 0.09f).Paint(frame).Above() +
           Layer(outline::Heart(width * 0.36f, 10), 2).Paint(kButter.WithAlpha(0.4f)).Up(height * 0.7f) +
           Layer(outline::Circle(0.045f, 6), 3).Paint(kGold).Move(width * 0.3f, height * 0.4f, 0);
}

Shape Gate(float width, float height, const Color& color, const Color& stones) {
    // Stones and keystone are sized from this band: a gate 1.5 wide gets one of 0.2.
    const float band = 0.08f + width * 0.08f;
    const Shape ring =
        Layer(outline::Circle(width * 0.055f, 6), 3).Paint(kGold).Move(width * 0.11f, height * 0.4f, 0);
    const Shape seam = Layer(outline::Rectangle(0.03f, height), 2).Paint(Darker(color, 0.7f)).Up(height / 2);
    const Shape keystone =
        Puffy(outline::Heart(band * 2.3f, 12), band, 1).Paint(kGold).Move(0, height + band * 0.6f, -band);
    return Planks(width, height, color, 6) + seam + ring.MirrorX() +
           Frame(outline::Arch(width, height, 8), band, band * 0.8f).Paint(stones).Above() + keystone;
}

Shape ClockFace(float radius, const Color& rim) {
    const Outline face = outline::Circle(radius, 12);
    const auto hand = [&](float length) {
        return Layer(outline::Leaf(radius * 0.2f, radius * length, 4), 3).Paint(kPlum);
    };
    // Raised to the rim first and then repeated around the centre, which gives the four quarter
    // marks.
    const Shape marks = Layer(outline::Circle(radius * 0.1f, 4), 2).Up(radius * 0.8f).Rosette(4).Paint(kRose);
    return Layer(face, 1).Paint(kSnow.WithAlpha(0.5f)) +
           Frame(face, radius * 0.22f, radius * 0.18f).Paint(rim) + marks + hand(0.75f).TurnZ(-55) +
           hand(0.55f).TurnZ(55);
}

Shape OnRound(const Shape& thing, float radius, float height, float degrees) {
    // The move must come before the turn: it takes the thing out to the surface, and the turn then
    // swings it around the axis, still facing outwards.
    return thing.Move(0, height, -radius).TurnY(degrees);
}

// Takes the building's width along x, not its depth, since the piece is pushed out by half of it
// before it is turned.
Shape OnSides(const Shape& thing, float width) {
    return OnFront(thing, width).TurnY(90).MirrorX();
}

Shape OnBack(const Shape& thing, float depth) {
    // Turned rather than pushed towards +z, so that the piece faces away from the wall.
    return OnFront(thing, depth).TurnY(180);
}

// Takes the full depth: for a wall 3 deep the piece moves to z = -1.5.
Shape OnFront(const Shape& thing, float depth) {
    return thing.Move(0, 0, -depth / 2);
}

}  // namespace fw::kit
