#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/Shapes.h"
#include "engine/scene/Component.h"

namespace fw {

class Camera;
class Material;
class Mesh;

/// One mesh drawn with one material. What it points at must last until the camera has drawn.
struct DrawItem {
    const Mesh* Geometry = nullptr;
    const Material* Look = nullptr;
    /// From the mesh's space to the world.
    Matrix4 World;
    /// A part of the mesh's indices; a negative count takes all from the first on.
    int FirstIndex = 0;
    int IndexCount = -1;
    /// In place of the material's.
    std::optional<int> Queue;
    /// Within a queue, lower goes first. Equal ones go by distance (of the centre of the mesh's bounds),
    /// and then in the order they were added.
    int SortOrder = 0;
    /// Nothing shows outside this rectangle, which lies in the plane z = 0 of the mesh's space.
    std::optional<Rect> Clip;
    /// For a skinned mesh: what each joint does to a vertex, in the mesh's space.
    std::span<const Matrix4> Joints;
};

/// What one camera is about to draw.
class DrawList {
public:
    /// `pixelSize` is that of the camera's viewport in its target.
    DrawList(const Camera& camera, const Vector2& pixelSize);

    const Camera& Viewer() const { return mCamera; }
    const Vector3& EyePosition() const { return mEyePosition; }
    const Quaternion& EyeRotation() const { return mEyeRotation; }
    const Vector2& PixelSize() const { return mPixelSize; }
    bool UsesShaderGlobals() const { return mUsesGlobals; }
    /// How far the world is bent sideways and up, for each square unit of distance ahead.
    const Vector2& Bend() const { return mBend; }

    /// False only when nothing in the box can be seen.
    bool IsInView(const Bounds& worldBounds) const;
    /// True only when all that is in view of the box lies behind Camera::Covered.
    bool IsCovered(const Bounds& worldBounds) const;
    /// Does no culling. An item without a mesh, a material or a triangle is dropped.
    void Add(const DrawItem& item);
    const std::vector<DrawItem>& Items() const { return mItems; }

private:
    const Camera& mCamera;
    Vector3 mEyePosition;
    Quaternion mEyeRotation;
    glm::mat3 mToView;
    Vector2 mPixelSize;
    bool mUsesGlobals;
    Vector2 mBend;
    /// The view's half size at distance z is mHalfSize + z * mSpread.
    Vector2 mHalfSize;
    Vector2 mSpread;
    std::vector<DrawItem> mItems;
};

/// A component that cameras draw.
class Drawable : public Component {
public:
    Drawable();
    Drawable(const Drawable& other);
    ~Drawable() override;

    /// Running or not, in no particular order.
    static const std::vector<Drawable*>& All();

    /// Called while the component runs, for each camera that sees its node, and only in frames that are
    /// drawn: the place for work that only the picture needs. It must not change the scene.
    virtual void Submit(DrawList& list) = 0;

private:
    void Enlist();

    std::size_t mPlace = 0;
};

}  // namespace fw
