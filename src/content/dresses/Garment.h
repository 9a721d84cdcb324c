#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "content/kit/sculpt/Lofts.h"
#include "engine/render/Material.h"

namespace fw::content {

/// For cloth, which shows both of its sides, and for closed shapes.
inline constexpr std::string_view kDressShader = "Pony/Dress";
inline constexpr std::string_view kSolidShader = "Pony/Solid";

/// Uvs that keep the print off a vertex; the second keeps the tint off it as well.
inline const Vector2 kUnprinted{-1000, 0};
inline const Vector2 kUntinted{-1000, 1};

/// A pattern of up to three inks, laid over each other in order. It is stored as distances, so its edges
/// are crisp at any size.
struct Print {
    /// From a point of the unit square to each ink, negative within it.
    std::function<Vector3(Vector2 uv)> Distances;
    std::array<Color, 3> Inks{kClear, kClear, kClear};
    int Size = 48;
    bool Repeats = true;
};

/// What a piece of a garment is made of.
struct Fabric {
    enum class Finish { Plain, Printed, Untinted };

    Fabric(const Color& tone, Finish finish = Finish::Plain) : Tone(tone), Look(finish) {}

    Color Tone;
    Finish Look;
};

inline Fabric Printed(const Color& ground) {
    return {ground, Fabric::Finish::Printed};
}
/// For gold, pearls and leaves, which keep their colour when the garment is tinted.
inline Fabric Untinted(const Color& tone) {
    return {tone, Fabric::Finish::Untinted};
}

/// The piece in that fabric. A print repeats `repeats` times over the piece's uvs.
MeshData Dyed(MeshData piece, const Fabric& fabric, const Vector2& repeats = Vector2(1));

/// Anything that is drawn as part of a pony, while it is being made. A vertex's alpha is how open it lies to
/// the light.
struct Garment {
    MeshData Shape;
    Print Pattern;
    std::string_view Shader = kDressShader;
    /// The colour that a tint replaces; the others follow it. That of the first vertex unless given.
    std::optional<Color> Key;
    /// Further values for the shader.
    std::vector<std::pair<std::string_view, Vector4>> Values;

    void Add(const MeshData& dyed) { kit::sculpt::Join(Shape, dyed); }
    void Add(MeshData piece, const Fabric& fabric, const Vector2& repeats = Vector2(1)) {
        Add(Dyed(std::move(piece), fabric, repeats));
    }
    /// Adds the piece and its mirror image.
    void AddPair(const MeshData& dyed);
};

/// A finished garment. Whoever shows it holds on to it, so that the store keeps it for the next wearer.
struct Look : Asset {
    Ref<Mesh> Geometry;
    Ref<Material> Surface;
    /// The geometry rounded, once a wearer has been seen close up.
    Ref<Mesh> FineGeometry;
};

/// Made once under `key`. `bindPoses` are for a garment that has skin weights.
Ref<Look> SharedLook(const std::string& key, const std::function<Garment()>& make,
                     std::vector<Matrix4> (*bindPoses)() = nullptr);

}  // namespace fw::content
