#pragma once

#include "content/kit/Palette.h"
#include "content/kit/shape/Solids.h"

/// Small things that grow or lie about. They stand on the origin, painted and shaded, at a size that suits
/// a pony one unit tall. Triangle counts are for kLow.
namespace fw::kit {

/// A flat flower head that faces the front, to dot on things; 22 triangles.
Shape Floret(float radius, const Color& petals, const Color& heart = kGold);
/// A plump flower head that faces the front; 120.
Shape FlowerHead(float radius, const Color& petals, const Color& heart = kGold);

/// 0.35 tall, nodding to the front; 40 triangles, or 140 when `plump`.
Shape Daisy(const Color& petals = kSnow, bool plump = false);
/// 0.4 tall; 50.
Shape Tulip(const Color& petals = kRose);
/// A spike of bells, 0.55 tall; 70.
Shape Lupin(const Color& bells = kLilac);
/// `count` flowers of mixed kinds within `radius`; about 50 each.
Shape FlowerPatch(float radius, int count, int seed = 0);
/// 0.25 tall; 30.
Shape GrassTuft(const Color& color = kGrass, int seed = 0);

/// 1.3 wide and 0.7 tall; 110.
Shape Bush(const Color& leaves = kLeaf, int seed = 0, int sides = kLow);
/// 260.
Shape FloweringBush(const Color& flowers = kBlush, int seed = 0, int sides = kLow);
/// A spotted toadstool, 0.45 tall; 110.
Shape Mushroom(const Color& cap = kCherry, int sides = kLow);
/// 0.6 wide; 35.
Shape Stone(int seed = 0, const Color& color = kStone, int sides = kLow);
/// Floats at y = 0, with a flower unless that is clear; 0.6 wide.
Shape LilyPad(const Color& flower = kBlush);
/// Three bulrushes, 0.8 tall; 130.
Shape Reeds();

}  // namespace fw::kit
