#pragma once

#include "engine/ui/Widget.h"

namespace fw {

class Material;
class Texture;

/// Shows a texture of its own, such as a photo; nothing without one.
class TextureWidget : public Widget {
public:
    const Ref<Texture>& MainTexture() const { return mTexture; }
    void SetMainTexture(Ref<Texture> texture) { mTexture = std::move(texture); }

    /// The part of the texture that shows.
    Rect UvRect{0, 0, 1, 1};
    /// When set, it is drawn with this as it is, in place of the texture.
    Ref<Material> CustomMaterial;

    /// One unit for each of the texture's pixels.
    Vector2 NativeSize() const override;
    void Paint(Canvas& canvas) const override;

private:
    Ref<Texture> mTexture;
};

}  // namespace fw
