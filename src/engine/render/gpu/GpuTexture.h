#pragma once

#include "engine/render/Texture.h"
#include "engine/render/gpu/Target.h"

namespace fw {

/// The graphics card's side of a Texture.
struct GpuTexture {
    /// Binds it to the active unit, sending what has changed. Null stands for plain white. The target that
    /// is being drawn into stays bound.
    static void Bind(const Texture* texture);
    static const Target& TargetOf(const RenderTexture& texture);
    /// After drawing into its target.
    static void FinishDrawing(const RenderTexture& texture);

    GlObject Name{glGenTextures, glDeleteTextures};
    /// For a render texture that has been drawn into; it takes the place of Name.
    std::optional<Target> Drawn;
    std::uint32_t Version = 0;
    std::optional<TextureOptions> Options;

private:
    static GpuTexture& Of(const Texture& texture);
};

}  // namespace fw
