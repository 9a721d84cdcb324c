#pragma once

#include "content/kit/Palette.h"
#include "content/kit/shape/Solids.h"

/// The bodies of buildings. They stand on the origin.
namespace fw::kit {

/// A block with soft corners and a lid, on a plinth of another colour; 75 triangles.
Shape Walls(const Vector3& size, const Color& color, const Color& plinth = kStone);
/// The same, round and open at the top; 8 triangles a side.
Shape RoundWalls(float radius, float height, const Color& color, const Color& plinth = kStone,
                 int sides = 10);
/// A ledge around a block, or a low platform; 40 triangles.
Shape Ledge(float width, float depth, float height, const Color& color = kSnow);
/// A round one; 5 triangles a side.
Shape RoundLedge(float radius, float height, const Color& color = kSnow, int sides = 10);

/// A row of teeth along x; 10 triangles each.
Shape Merlons(float length, int count, float thickness, const Color& color);
/// A flared top with teeth for a round tower of that radius; 140 triangles.
Shape Battlements(float radius, const Color& color, const Color& floor = kStone);
/// A stretch of castle wall along x, with teeth and a few bricks showing.
Shape Rampart(float length, float height, float thickness, const Color& color, const Color& trim = kSnow);
/// A few flat bricks to lay against a wall at z = 0; 18 triangles.
Shape Bricks(const Color& wall);

struct TowerStyle {
    Color Wall = kCream;
    Color Roof = kRose;
    Color Trim = kSnow;
    /// See ConeRoof.
    int TileRows = 0;
    /// Clear for none.
    Color Flag = kClear;
    int Sides = 10;
};

/// A round tower with a collar, windows and a pointed roof that starts at `height`; 220 triangles and up.
Shape Tower(float radius, float height, const TowerStyle& style = {});
/// A small tower that hangs on a corner, its foot tapering to a point below the origin; 140 triangles.
Shape Turret(float radius, float height, const TowerStyle& style = {});

/// With a foot and a head; 60 triangles.
Shape Column(float radius, float height, const Color& color = kSnow);
/// Half-round steps that lead up to the origin from the front; 35 triangles each.
Shape Steps(float width, int count, const Color& color = kStone);
/// A half-round balcony against z = 0, its floor at the origin; 110 triangles.
Shape Balcony(float radius, const Color& color = kSnow);

}  // namespace fw::kit
