#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Shapes.h"
#include "engine/scene/Component.h"

namespace fw {

class Material;
class RenderTexture;
class Texture;

/// A surface to paint on. The node needs a mesh renderer, whose main texture the painting becomes, and a mesh
/// collider with texture coordinates. Pixel positions count from the top left; `scale` sizes the brush.
class QmDrawingboard : public Component {
public:
    /// Holds hits within a circle about the centre rather than within LimitRange.
    bool IsCircleLimit = false;
    /// In texture coordinates.
    float CircleLimitRadius = 1;
    /// The share of the board's width and height that can be painted.
    Vector2 LimitRange{0.9f, 0.9f};
    /// The steps of a DrawLine stroke, and the pixels between the stamps of a segment.
    int Linegap = 8;
    int TextureWith = 256;
    int TextureHeigth = 256;
    Ref<Texture> PaintBrush;
    /// Tiles on each side of the grid that tells how much is painted.
    int FillTileNum = 10;
    /// Stamps across the edges, as if the texture repeated.
    bool IsSeamless = false;
    std::string PaintShader = "QmShader/Draw Texture";
    Color ClearColor{1, 1, 1, 0};

    void Clear();
    /// True when the board was hit.
    bool DrawPoint(const Vector2& screenPos, const Color& color, const Vector2& scale);
    bool DrawPoint(const Ray& ray, const Color& color, const Vector2& scale);
    /// Linegap + 1 evenly spaced stamps from the start to the end.
    void DrawLine(const Vector2& screenStartPos, const Vector2& screenEndPos, const Color& color,
                  const Vector2& scale);
    /// Whether that share (0 to 1) of the tiles has been painted.
    bool IsFinishDraw(float passingRate) const;
    void SetPaintBrushShader(std::string_view name);

    void RenderToTexture(RenderTexture& dest, const Texture& src, const Vector2& posInPixel,
                         const Color& color, const Vector2& scale);
    void RenderToTexture(RenderTexture& dest, const Texture& src, const Vector2& posInPixelStart,
                         const Vector2& posInPixelEnd, const Color& color, const Vector2& scale);
    void ClearTexture(RenderTexture& rtt, const Color& color) const;

    const Ref<RenderTexture>& Painting() const { return mRenderTexture; }

private:
    void Awake() override;
    void Start() override { Clear(); }

    Vector2 HoldWithinLimit(const Vector2& uv) const;
    void StampAt(const Vector2& uv, const Color& color, const Vector2& scale);
    void MarkTile(const Vector2& uv);

    Ref<RenderTexture> mRenderTexture;
    Ref<Texture> mNoneTexture;
    Ref<Material> mPaintMat;
    /// One for each tile, row by row.
    std::vector<bool> mFillSign;
    int mCurFillCount = 0;
    int mTilesPerSide = 1;
};

}  // namespace fw
