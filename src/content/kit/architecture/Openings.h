#pragma once

#include "content/kit/Palette.h"
#include "content/kit/shape/Solids.h"

/// What is set into a wall. Each lies against the plane z = 0 and faces the front; move it onto the wall.
namespace fw::kit {

/// A framed pane of any figure; 5 triangles a point.
Shape Glazing(const Outline& figure, const Color& frame = kSnow, float frameWidth = 0.07f);
/// Round-topped with a cross of bars, standing on the origin; 37 triangles.
Shape ArchWindow(float width, float height, const Color& frame = kSnow);
/// Centred on the origin; 52.
Shape RoundWindow(float radius, const Color& frame = kSnow);
/// Centred on the origin; 63.
Shape HeartWindow(float width, const Color& frame = kSnow);
/// Square, between two shutters, standing on the origin; 40.
Shape ShutteredWindow(float width, float height, const Color& shutters);
/// A flat arch for what is small or far, standing on the origin; 10.
Shape Slit(float width, float height, const Color& frame = kSnow);
/// A wide display window with a sill, standing on the origin; 50.
Shape ShopWindow(float width, float height, const Color& frame = kSnow);
/// A box of flowers that hangs below the origin; 95.
Shape WindowBox(float width, const Color& flowers, const Color& box = kWood);

/// Round-topped planks with a little heart and a knob, standing on the origin; 75.
Shape Door(float width, float height, const Color& color, const Color& frame = kSnow);
/// Two leaves under an arch of stones; 170.
Shape Gate(float width, float height, const Color& color, const Color& stones = kSnow);
/// Centred on the origin; 75.
Shape ClockFace(float radius, const Color& rim = kGold);

/// The thing moved out to a round wall and turned about it; 0 is the front, positive towards -x.
Shape OnRound(const Shape& thing, float radius, float height, float degrees = 0);
/// The thing on the left and the right wall of a house that wide.
Shape OnSides(const Shape& thing, float width);
/// The thing on the back wall of a house that deep.
Shape OnBack(const Shape& thing, float depth);
Shape OnFront(const Shape& thing, float depth);

}  // namespace fw::kit
