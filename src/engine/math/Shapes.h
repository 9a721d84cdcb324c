#pragma once

#include <optional>

#include "engine/math/Math.h"

namespace fw {

/// (x, y) is the bottom-left corner.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(const Vector2& p) const {
        return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height;
    }

    Rect operator+(const Rect& o) const { return {x + o.x, y + o.y, width + o.width, height + o.height}; }
    Rect operator-(const Rect& o) const { return {x - o.x, y - o.y, width - o.width, height - o.height}; }
    Rect operator*(float f) const { return {x * f, y * f, width * f, height * f}; }
    bool operator==(const Rect&) const = default;
};

struct Ray {
    Vector3 Origin;
    Vector3 Direction{0, 0, 1};  ///< Unit length.

    Vector3 PointAt(float distance) const { return Origin + Direction * distance; }
};

/// An axis-aligned box, empty until it takes in a point.
struct Bounds {
    Vector3 Min{kInfinity};
    Vector3 Max{-kInfinity};

    static Bounds Around(const Vector3& center, const Vector3& size);

    bool IsEmpty() const { return Min.x > Max.x; }
    Vector3 Center() const { return IsEmpty() ? Vector3(0) : (Min + Max) * 0.5f; }
    Vector3 Size() const { return IsEmpty() ? Vector3(0) : Max - Min; }
    void Include(const Vector3& point);
    void Include(const Bounds& other);
    bool Contains(const Vector3& point) const;
    bool Intersects(const Bounds& other) const;
    /// The smallest axis-aligned box around this one once `matrix` has moved it.
    Bounds Transformed(const Matrix4& matrix) const;
};

/// The points p with dot(Normal, p) + Offset = 0.
struct Plane {
    Vector3 Normal{0, 1, 0};
    float Offset = 0;

    static Plane Through(const Vector3& point, const Vector3& normal);

    float SignedDistance(const Vector3& point) const { return glm::dot(Normal, point) + Offset; }
    /// How far along the ray the plane lies; nothing when it is parallel or behind.
    std::optional<float> Raycast(const Ray& ray) const;
};

}  // namespace fw
