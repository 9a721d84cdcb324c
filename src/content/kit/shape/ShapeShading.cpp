/*
 * Darkens vertex colours where a surface is hemmed in and, in Shaded, near y = 0. SurfaceCells
 * marks the grid cells that triangles pass through, and Cover casts rays through that grid from a
 * vertex. ShadedAloft turns the cover into colour with InShadow; Shaded starts from its result and
 * darkens again by height and normal.
 */
#include "content/kit/Palette.h"
#include "content/kit/shape/Shape.h"

namespace fw::kit {
namespace {

/// Of the model's diagonal.
constexpr float kUsualReach = 0.11f;
constexpr int kCellsInReach = 5;
constexpr int kMostCellsAcross = 96;
constexpr float kCreaseDarkness = 0.6f;
constexpr float kGroundDarkness = 0.3f;

/// The cells that a model's surface passes through: a coarse stand-in that is quick to cast rays at.
class SurfaceCells {
public:
    SurfaceCells(const MeshData& data, float reach) : mBox(data.ComputeBounds()) {
        const Vector3 size = mBox.Size();
        // A cell is a fifth of the reach, but never less than 1/96 of the longest side. A reach of
        // 0.1 on a model 10 long gives cells of 0.104, not 0.02, and the rays go further to match.
        mCell = std::max(reach / kCellsInReach, std::max({size.x, size.y, size.z}) / kMostCellsAcross);
        // The extra cell takes points on the box's far faces: size 1 with cells of 0.25 puts them
        // at 4, inside a count of 5.
        mCounts = glm::ivec3(size / mCell) + 1;
        mFilled.resize(static_cast<std::size_t>(mCounts.x) * mCounts.y * mCounts.z);
        for (std::size_t i = 0; i < data.Indices.size(); i += 3) {
            Fill(data.Positions[data.Indices[i]], data.Positions[data.Indices[i + 1]],
                 data.Positions[data.Indices[i + 2]]);
        }
    }

    /// How much of its surroundings is blocked for a point on the surface, from 0 to 1.
    float Cover(const Vector3& point, const Vector3& normal) const {
        constexpr int kRays = 8;
        // Far enough out to clear the cells of the surface itself, however it is tilted.
        const Vector3 start = point + normal * (mCell * 1.2f);
        // The helper axis must not be parallel to the normal, or the cross product would be zero
        // and could not be normalised.
        const Vector3 side = glm::normalize(glm::cross(normal, std::abs(normal.y) < 0.9f ? kUp : kRight));
        const Vector3 across = glm::cross(normal, side);
        float cover = 0;
        for (int ray = 0; ray < kRays; ++ray) {
            const float angle = kTau * ray / kRays;
            // Rays lean about 49 degrees from the normal, and each stride is one cell long (0.65
            // and 0.76 squared sum to 1).
            const Vector3 stride =
                (normal * 0.65f + (side * std::cos(angle) + across * std::sin(angle)) * 0.76f) * mCell;
            for (int step = 1; step <= kCellsInReach; ++step) {
                const int cell = IndexOf(start + stride * static_cast<float>(step));
                // A ray may start outside the box and enter it later, so being off the grid does
                // not end it.
                if (cell < 0 || !mFilled[cell]) continue;
                // The first hit counts, less with distance: 1 at step 1, 1/3 at step 5.
                cover += 1 - (step - 1.0f) / (kCellsInReach + 1);
                break;
            }
        }
        return cover / kRays;
    }

private:
    /// Negative outside the grid.
    int IndexOf(const Vector3& point) const {
        const float x = (point.x - mBox.Min.x) / mCell;
        const float y = (point.y - mBox.Min.y) / mCell;
        const float z = (point.z - mBox.Min.z) / mCell;
        // Tested before the casts, which would round -0.5 up to cell 0.
        if (x < 0 || y < 0 || z < 0 || x >= mCounts.x || y >= mCounts.y || z >= mCounts.z) return -1;
        return (static_cast<int>(z) * mCounts.y + static_cast<int>(y)) * mCounts.x + static_cast<int>(x);
    }

    void Fill(const Vector3& a, const Vector3& b, const Vector3& c) {
        // Keeps samples less than a cell apart along rows and edges. At least one step means that
        // the divisions below are never by zero.
        const auto stepsOver = [&](float length) { return 1 + static_cast<int>(length / mCell * 1.3f); };
        const int rows = stepsOver(std::max(glm::distance(a, b), glm::distance(a, c)));
        const float width = glm::distance(b, c);
        for (int row = 0; row <= rows; ++row) {
            const float t = static_cast<float>(row) / rows;
            const int columns = stepsOver(width * t);
            const Vector3 stride = (c - b) * (t / columns);
            Vector3 point = Mix(a, b, t);
            for (int column = 0; column <= columns; ++column, point += stride) {
                if (const int cell = IndexOf(point); cell >= 0) mFilled[cell] = true;
            }
        }
    }

    Bounds mBox;
    float mCell = 1;
    glm::ivec3 mCounts;
    std::vector<char> mFilled;
};

/// Like Darker, but a warm colour keeps its red and deepens, where lilac alone would turn it to khaki.
Color InShadow(const Color& color, float amount) {
    const float warmth = Clamp01((color.r - color.b) * 5);
    const Color shade = Mix(kShade, Color{0.88f, 0.58f, 0.8f} * color.WithAlpha(1), warmth * 0.85f);
    return Lerp(color, color * shade, amount);
}

float ReachFor(const Shape& shape, float asked) {
    // The floor keeps the cell size above zero for a shape of no size.
    return asked > 0 ? asked : std::max(glm::length(shape.Extent().Size()) * kUsualReach, 1e-3f);
}

}  // namespace

Shape Shape::ShadedAloft(float strength, float reach) const {
    const SurfaceCells cells(mData, ReachFor(*this, reach));
    Shape shaded = *this;
    for (std::size_t i = 0; i < mData.Positions.size(); ++i) {
        // Cover needs a normal with a direction to aim its rays.
        if (mData.Normals[i] == kZero) continue;
        const float cover = cells.Cover(mData.Positions[i], mData.Normals[i]);
        shaded.mData.Colors[i] = InShadow(mData.Colors[i], cover * kCreaseDarkness * strength);
    }
    return shaded;
}

Shape Shape::Shaded(float strength, float reach) const {
    reach = ReachFor(*this, reach);
    Shape shaded = ShadedAloft(strength, reach);
    for (std::size_t i = 0; i < mData.Positions.size(); ++i) {
        const float nearness = 1 - SmoothStep(0, reach, mData.Positions[i].y);
        // Paving faces the sky and stays bright.
        const float sideways = Clamp01(1 - mData.Normals[i].y);
        Color& color = shaded.mData.Colors[i];
        // `color` already carries the crease shading. This adds at most 0.3 times `strength`, on
        // walls and undersides at the ground.
        color = InShadow(color, nearness * sideways * kGroundDarkness * strength);
    }
    return shaded;
}

}  // namespace fw::kit
