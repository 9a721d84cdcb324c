#pragma once

#include <span>

#include "engine/render/Mesh.h"

namespace fw {

class Material;
class Texture;

/// A rectangle of a texture.
struct TexturePart {
    Ref<Texture> Page;
    Rect Uv{0, 0, 1, 1};
};

/// The points p with dot(Normal, p - Point) >= 0.
struct HalfPlane {
    Vector2 Point;
    Vector2 Normal;
};

/// Gathers the triangles of many widgets in one mesh, in runs that can each be drawn at once.
class Canvas {
public:
    struct Run {
        Ref<Texture> Picture;
        Ref<Material> Custom;
        std::optional<Rect> Clip;
        int SortOrder = 0;
        int FirstIndex = 0;
        int IndexCount = 0;
    };

    /// Holds for all that is added until it is changed.
    struct Brush {
        /// From the widget's space to the mesh's.
        Matrix4 Placement;
        Color Tint;
        /// Screen pixels in one unit of the widget.
        float Density = 1;
        /// In the mesh's space.
        std::optional<Rect> Clip;
        int SortOrder = 0;
        Ref<Material> Custom;
    };

    /// Empties the mesh.
    explicit Canvas(MeshData& mesh);

    Brush Current;

    /// Stretches the picture over `area` and keeps what lies within all the cuts.
    void Add(const Rect& area, const TexturePart& picture, const Color& color,
             std::span<const HalfPlane> cuts = {});
    const std::vector<Run>& Runs() const { return mRuns; }

private:
    Run& RunFor(const Ref<Texture>& picture);

    MeshData& mMesh;
    std::vector<Run> mRuns;
    std::vector<Vector2> mCorners;
};

}  // namespace fw
