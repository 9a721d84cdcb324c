/*
 * Draws a single quad over the widget's rectangle from a texture or custom material; a null
 * material clears the one in the canvas state.
 */
#include "engine/ui/TextureWidget.h"

#include "engine/render/Texture.h"
#include "engine/ui/drawing/Canvas.h"

namespace fw {

Vector2 TextureWidget::NativeSize() const {
    return mTexture ? Vector2(mTexture->Width(), mTexture->Height()) : Size();
}

void TextureWidget::Paint(Canvas& canvas) const {
    if (!mTexture && !CustomMaterial) return;
    canvas.Current.Custom = CustomMaterial;
    canvas.Add(LocalRect(), {mTexture, UvRect}, OpaqueTint());
}

}  // namespace fw
