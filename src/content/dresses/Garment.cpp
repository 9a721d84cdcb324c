/*
 * Turns a finished garment into a look that can be drawn. SharedLook runs the maker, SurfaceOf
 * puts the colours, inks and values into a material, Engraved bakes the pattern's distances into a
 * texture, and then the shape moves into the mesh. Dyed and AddPair serve the makers earlier,
 * while the garment is put together.
 */
#include "content/dresses/Garment.h"

#include "engine/render/Texture.h"

namespace fw::content {
namespace {

Ref<Texture> Engraved(const Print& print) {
    // The distance, in texels, over which a channel falls from 1 to 0.
    constexpr float kSpread = 8;
    Image image(print.Size, print.Size);
    const float size = static_cast<float>(print.Size);
    for (int y = 0; y < print.Size; ++y) {
        for (int x = 0; x < print.Size; ++x) {
            // Samples at texel centres and measures in texels: the edge gives 0.5, four texels
            // inside gives 1 and four outside gives 0. At size 48 a distance of -0.05 gives 0.5 +
            // 0.05 * 6 = 0.8.
            const Vector3 level = 0.5f - print.Distances((Vector2(x, y) + 0.5f) / size) * (size / kSpread);
            image.SetPixel(x, y, {Clamp01(level.x), Clamp01(level.y), Clamp01(level.z)});
        }
    }
    return MakeRef<Texture>(std::move(image),
                            TextureOptions{.Wrap = print.Repeats ? TextureWrap::Repeat : TextureWrap::Clamp});
}

Ref<Material> SurfaceOf(const Garment& garment) {
    auto material = MakeRef<Material>(garment.Shader);
    material->SetFloat("_HueFactor", -1);
    // The fallback is evaluated even if Key is set, so the shape needs at least one coloured
    // vertex. Without a Key, the first piece added decides the colour.
    material->SetColor("_KeyColor", garment.Key.value_or(garment.Shape.Colors.front()));
    if (garment.Pattern.Distances) material->SetMainTexture(Engraved(garment.Pattern));
    material->SetColor("_FirstInk", garment.Pattern.Inks[0]);
    material->SetColor("_SecondInk", garment.Pattern.Inks[1]);
    material->SetColor("_ThirdInk", garment.Pattern.Inks[2]);
    for (const auto& [name, value] : garment.Values) material->SetVector(name, value);
    return material;
}

}  // namespace

MeshData Dyed(MeshData piece, const Fabric& fabric, const Vector2& repeats) {
    // This overwrites the alpha too, so shading has to be written after dyeing.
    piece.Colors.assign(piece.Positions.size(), fabric.Tone);
    for (Vector2& uv : piece.Uvs) {
        if (fabric.Look == Fabric::Finish::Printed) {
            uv *= repeats;
        } else {
            uv = fabric.Look == Fabric::Finish::Plain ? kUnprinted : kUntinted;
        }
    }
    return piece;
}

void Garment::AddPair(const MeshData& dyed) {
    Add(dyed);
    Add(kit::sculpt::Mirrored(dyed));
}

Ref<Look> SharedLook(const std::string& key, const std::function<Garment()>& make,
                     std::vector<Matrix4> (*bindPoses)()) {
    return Resources::Shared<Look>("Look/" + key, [&] {
        Garment garment = make();
        auto look = MakeRef<Look>();
        // SurfaceOf reads the shape's first colour, so it must run before the next line moves the
        // shape away.
        look->Surface = SurfaceOf(garment);
        look->Geometry = MakeRef<Mesh>(std::move(garment.Shape));
        if (bindPoses) look->Geometry->BindPoses = bindPoses();
        return look;
    });
}

}  // namespace fw::content
