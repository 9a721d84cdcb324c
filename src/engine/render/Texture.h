#pragma once

#include "engine/math/Shapes.h"
#include "engine/render/Image.h"
#include "engine/scene/Resources.h"

namespace fw {

class Material;
struct GpuTexture;

enum class TextureFilter { Smooth, Nearest };
enum class TextureWrap { Clamp, Repeat };

struct TextureOptions {
    TextureFilter Filter = TextureFilter::Smooth;
    TextureWrap Wrap = TextureWrap::Clamp;
    /// For what is seen much smaller than it is.
    bool Mipmaps = false;

    bool operator==(const TextureOptions&) const = default;
};

/// A picture that materials can show. It goes to the graphics card when first drawn and after each change.
class Texture : public Asset {
public:
    explicit Texture(Image pixels, const TextureOptions& options = {});
    Texture(const Texture&) = delete;
    ~Texture() override;

    virtual int Width() const { return mPixels.Width(); }
    virtual int Height() const { return mPixels.Height(); }

    /// Empty for a RenderTexture, whose pixels must be read back.
    const Image& Pixels() const { return mPixels; }
    /// Ask anew for each change. The image may be replaced by one of another size.
    Image& Edit();

    TextureOptions Options;

private:
    friend struct GpuTexture;

    Image mPixels;
    std::uint32_t mVersion = 1;
    mutable std::shared_ptr<GpuTexture> mGpu;
};

/// A texture to draw into, by hand or with Camera::RenderInto. It starts clear and keeps what was drawn.
/// Pixels start at the bottom left.
class RenderTexture : public Texture {
public:
    /// `smoothEdges` multisamples, like the screen; it is of use only for a camera's picture.
    RenderTexture(int width, int height, bool smoothEdges = false);

    int Width() const override { return mWidth; }
    int Height() const override { return mHeight; }
    bool HasSmoothEdges() const { return mSmoothEdges; }

    void Clear(const Color& color);
    /// Draws a rectangle at once through `material`, with `texture` (which may be null) as its main texture.
    void Draw(const Rect& pixels, const Texture* texture, const Material& material);
    /// The picture with straight alpha.
    Image Read() const;

private:
    int mWidth;
    int mHeight;
    bool mSmoothEdges;
};

}  // namespace fw
