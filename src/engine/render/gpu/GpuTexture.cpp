/*
 * Brings textures to the graphics card when they are bound, and gives render textures a target to
 * be drawn into. Clearing Options is the signal that parameters and mipmaps are due again; Bind
 * sees the difference and calls Apply.
 */
#include "engine/render/gpu/GpuTexture.h"

namespace fw {
namespace {

void Upload(const Image& image) {
    // GL cannot sample a texture without size, so an empty image is sent as a single pixel.
    if (image.IsEmpty()) return Upload(Image(1, 1));
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.Width(), image.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.Bytes().data());
}

void Apply(const TextureOptions& options) {
    const GLint filter = options.Filter == TextureFilter::Smooth ? GL_LINEAR : GL_NEAREST;
    const GLint wrap = options.Wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    // Blending two levels would double the cost of each pixel on a software rasteriser.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    options.Mipmaps ? GL_LINEAR_MIPMAP_NEAREST : filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    // Works from the pixels of the bound texture, so it has to come after they are uploaded or
    // drawn.
    if (options.Mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace

GpuTexture& GpuTexture::Of(const Texture& texture) {
    if (!texture.mGpu || !texture.mGpu->Name.IsAlive()) texture.mGpu = std::make_shared<GpuTexture>();
    return *texture.mGpu;
}

void GpuTexture::Bind(const Texture* texture) {
    // Never deleted, so no destructor runs for it at exit.
    static const Texture& white = *new Texture(Image(1, 1, kWhite));
    if (!texture) texture = &white;

    GpuTexture& gpu = Of(*texture);
    glBindTexture(GL_TEXTURE_2D, gpu.Drawn ? gpu.Drawn->ColorTexture() : gpu.Name);
    // A drawn render texture skips this, since its picture exists only on the card.
    if (!gpu.Drawn && std::exchange(gpu.Version, texture->mVersion) != texture->mVersion) {
        Upload(texture->mPixels);
        gpu.Options.reset();
    }
    if (std::exchange(gpu.Options, texture->Options) != texture->Options) Apply(texture->Options);
}

const Target& GpuTexture::TargetOf(const RenderTexture& texture) {
    GpuTexture& gpu = Of(texture);
    if (!gpu.Drawn) {
        gpu.Drawn.emplace(texture.Width(), texture.Height(), GL_RGBA8, texture.HasSmoothEdges());
        // The target brings a new colour texture, on which no parameters have been set yet.
        gpu.Options.reset();
    }
    return *gpu.Drawn;
}

void GpuTexture::FinishDrawing(const RenderTexture& texture) {
    TargetOf(texture).Resolve();
    Of(texture).Options.reset();  // So that its mipmaps are made anew.
}

}  // namespace fw
