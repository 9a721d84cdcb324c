/*
 * Keeps a texture's pixels in memory and counts calls to Edit, so that drawing code can tell when
 * its copy is out of date.
 */
#include "engine/render/Texture.h"

namespace fw {

Texture::Texture(Image pixels, const TextureOptions& options)
    : Options(options), mPixels(std::move(pixels)) {}

Texture::~Texture() = default;

Image& Texture::Edit() {
    ++mVersion;
    return mPixels;
}

RenderTexture::RenderTexture(int width, int height, bool smoothEdges)
    : Texture(Image()), mWidth(std::max(width, 1)), mHeight(std::max(height, 1)), mSmoothEdges(smoothEdges) {}

}  // namespace fw
