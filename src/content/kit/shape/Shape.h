#pragma once

#include <functional>
#include <vector>

#include "engine/render/Mesh.h"

namespace fw::kit {

/// Coloured geometry as a value. Every method leaves the shape alone and returns a changed copy, so a part
/// can be made once and placed many times:
///
///     const Shape cap = Dome(0.5f, 0.3f).Paint(kRose);
///     const Shape toadstool = Cylinder(0.15f, 0.4f).Paint(kCream) + cap.Up(0.35f);
///
/// A model's front looks towards -z, where a camera that has not been turned sees it. Angles are degrees.
class [[nodiscard]] Shape {
public:
    using Painter = std::function<Color(const Vector3& position)>;

    Shape() = default;
    /// Missing normals are worked out and missing colours are white. Skin weights are dropped.
    explicit Shape(MeshData data);

    const MeshData& Data() const { return mData; }
    int TriangleCount() const { return mData.TriangleCount(); }
    Bounds Extent() const { return mData.ComputeBounds(); }
    Ref<Mesh> ToMesh() const;

    Shape& operator+=(const Shape& other);
    friend Shape operator+(Shape a, const Shape& b) {
        a += b;
        return a;
    }

    // Placing. Turns and scales are about the origin.

    Shape Move(const Vector3& offset) const;
    Shape Move(float x, float y, float z) const { return Move({x, y, z}); }
    Shape Up(float y) const { return Move({0, y, 0}); }
    Shape Turn(const Quaternion& rotation) const;
    /// Positive tips the top away (+z); 90 lays a flat shape on the ground, face up.
    Shape TurnX(float degrees) const { return Turn(FromEuler(degrees, 0, 0)); }
    /// Positive takes +z to +x, and so the front (-z) to -x.
    Shape TurnY(float degrees) const { return Turn(FromEuler(0, degrees, 0)); }
    /// Positive is anticlockwise as seen from the front.
    Shape TurnZ(float degrees) const { return Turn(FromEuler(0, 0, degrees)); }
    Shape Scale(float factor) const { return Scale(Vector3(factor)); }
    /// Negative factors mirror.
    Shape Scale(const Vector3& factors) const;
    Shape Scale(float x, float y, float z) const { return Scale({x, y, z}); }
    Shape Transform(const Matrix4& matrix) const;
    /// With the middle of its box at the origin.
    Shape Centered() const { return Move(-Extent().Center()); }
    /// With its lowest point at y = 0.
    Shape Grounded() const { return Up(-Extent().Min.y); }

    // Repeating.

    /// The shape and its mirror image.
    Shape MirrorX() const { return *this + Scale(-1, 1, 1); }
    Shape MirrorZ() const { return *this + Scale(1, 1, -1); }
    /// Copies `step` apart, centred on where the shape is.
    Shape Row(int count, const Vector3& step) const;
    /// Copies around the y axis, fronts outwards. The first is moved `radius` towards -z.
    Shape Ring(int count, float radius = 0) const;
    /// Copies around the z axis, like petals.
    Shape Rosette(int count) const;
    Shape At(const std::vector<Vector3>& places) const;

    // Deforming. Only vertices move, so the shape needs enough of them.

    /// Normals follow.
    Shape Warp(const std::function<Vector3(const Vector3&)>& move) const;
    /// Curls the y axis towards +x, by that angle at the shape's top.
    Shape Bend(float degrees) const;
    /// Scales x and z, from 1 at the bottom to `topScale` at the top.
    Shape Taper(float topScale) const;
    /// Turns about y, from nothing at the bottom to that angle at the top.
    Shape Twist(float degrees) const;
    /// Smooth dents and bulges about `size` across and up to `amount` deep.
    Shape Lumpy(float amount, float size, int seed = 0) const;

    // Cutting.

    /// Splits the triangles that cross the plane, so that paint can change there.
    Shape Slice(const Plane& plane) const;
    /// What lies on the side that `direction` points to. The cut is left open.
    Shape Keep(const Vector3& point, const Vector3& direction) const;
    Shape Above(float y = 0) const { return Keep({0, y, 0}, kUp); }
    /// Without the triangles that face `direction` squarely: an underside, or a back against a wall.
    Shape Open(const Vector3& direction = -kUp) const;
    /// Without the triangles whose three corners are all `hidden`.
    Shape Without(const std::function<bool(const Vector3&)>& hidden) const;
    Shape InsideOut() const;
    Shape TwoSided() const { return *this + InsideOut(); }
    /// Each triangle lit as a flat facet, for gems and crystals.
    Shape Faceted() const;

    // Painting. A new shape is white.

    Shape Paint(const Color& color) const;
    /// Blends between vertices.
    Shape Paint(const Painter& painter) const;
    /// One crisp colour for each triangle, chosen at its centre.
    Shape PaintFaces(const Painter& painter) const;
    /// From one end of the shape to the other along `axis`.
    Shape Gradient(const Color& from, const Color& to, const Vector3& axis = kUp) const;
    /// `count` crisp bands of equal width along `axis`, the colours in turn. Cuts triangles as needed.
    Shape Stripes(const std::vector<Color>& colors, int count, const Vector3& axis = kUp) const;
    /// `count` crisp wedges around the y axis, as on a tent. The solid's sides must be a multiple of it.
    Shape Wedges(const std::vector<Color>& colors, int count) const;
    /// Multiplies the colours.
    Shape Tint(const Color& color) const;
    /// Bends the normals towards `direction` (0 to 1), so that grass is lit like the ground it grows from.
    Shape LitFrom(const Vector3& direction, float amount = 1) const;

    /// The finishing touch for a whole model: darkens it with lilac in creases and towards the ground at
    /// y = 0. `reach` is how far a surface shades its neighbours; 0 suits it to the model's size.
    Shape Shaded(float strength = 1, float reach = 0) const;
    /// The same for what does not stand on the ground.
    Shape ShadedAloft(float strength = 1, float reach = 0) const;

private:
    MeshData mData;
};

/// The sum of `make(0)` to `make(count - 1)`.
Shape Many(int count, const std::function<Shape(int index)>& make);

/// Smooth noise in [-1, 1] whose features are about one unit across.
float Noise(const Vector3& point, int seed = 0);

}  // namespace fw::kit
