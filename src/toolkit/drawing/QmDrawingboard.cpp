/*
 * Turns a screen point or a ray into a brush stamp on a render texture. A hit on the node's mesh
 * collider yields a texture coordinate, which is held within the paintable area, stamped, and
 * counted in a coarse grid of tiles that IsFinishDraw reads. Awake must come first, because it
 * makes the texture, the grid and the brush material that the later steps use. Clear then empties
 * both the picture and the grid, so the two stay in step.
 */
#include "toolkit/drawing/QmDrawingboard.h"

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneNode.h"

namespace fw {
namespace {

/// Kept free at each edge of the rectangle, in texture coordinates.
constexpr float kEdgeMargin = 0.01f;

}  // namespace

void QmDrawingboard::Awake() {
    mNoneTexture = Resources::Load<Texture>("Textures/none_texture");
    // A board given no brush stamps with the same texture that ClearTexture draws with.
    if (!PaintBrush) PaintBrush = mNoneTexture;
    mRenderTexture = MakeRef<RenderTexture>(TextureWith, TextureHeigth);
    if (auto* renderer = Node()->Get<MeshRenderer>(); renderer && renderer->OwnMaterial()) {
        renderer->OwnMaterial()->SetMainTexture(mRenderTexture);
    }
    // The grid size is taken once, at least 1 so that IsFinishDraw never divides by zero. A later
    // change of FillTileNum leaves the grid as it is.
    mTilesPerSide = std::max(FillTileNum, 1);
    mFillSign.assign(static_cast<std::size_t>(mTilesPerSide) * mTilesPerSide, false);
    SetPaintBrushShader(PaintShader);
}

void QmDrawingboard::Clear() {
    if (mRenderTexture) ClearTexture(*mRenderTexture, ClearColor);
    mFillSign.assign(mFillSign.size(), false);
    mCurFillCount = 0;
}

bool QmDrawingboard::DrawPoint(const Vector2& screenPos, const Color& color, const Vector2& scale) {
    const Camera* camera = Camera::Main();
    return camera && DrawPoint(camera->RayThrough(screenPos), color, scale);
}

bool QmDrawingboard::DrawPoint(const Ray& ray, const Color& color, const Vector2& scale) {
    // On a rigid body a mesh collider is its convex hull, which is not the surface to paint.
    const auto* surface = Node()->Get<MeshCollider>();
    const auto hit = surface && !surface->Body() ? surface->Raycast(ray) : std::nullopt;
    if (!hit) return false;
    // A hit outside the paintable area is moved to its border, not refused, so it still paints and
    // returns true.
    const Vector2 uv = HoldWithinLimit(hit->Uv);
    StampAt(uv, color, scale);
    MarkTile(uv);
    return true;
}

void QmDrawingboard::DrawLine(const Vector2& screenStartPos, const Vector2& screenEndPos, const Color& color,
                              const Vector2& scale) {
    // The spacing depends on the length of the stroke: with Linegap 8 a stroke of 80 pixels has
    // stamps 10 apart, one of 800 has them 100 apart. Points that miss the board are passed over.
    for (int step = 0; step <= Linegap; ++step) {
        DrawPoint(Mix(screenStartPos, screenEndPos,
                      InverseLerp(0, static_cast<float>(Linegap), static_cast<float>(step))),
                  color, scale);
    }
}

// Tiles that the limit keeps out of reach still count in the total. With 10 tiles a side and a
// LimitRange of 0.5, coordinates stay within 0.26 to 0.74, so only tiles 2 to 7 each way can be
// marked and the share tops out at 36 of 100.
bool QmDrawingboard::IsFinishDraw(float passingRate) const {
    return static_cast<float>(mCurFillCount) / static_cast<float>(mTilesPerSide * mTilesPerSide) >=
           passingRate;
}

void QmDrawingboard::SetPaintBrushShader(std::string_view name) {
    mPaintMat = MakeRef<Material>(name);
}

Vector2 QmDrawingboard::HoldWithinLimit(const Vector2& uv) const {
    if (IsCircleLimit) {
        const Vector2 fromCenter = uv - 0.5f;
        // Pulls the point back along its line from the centre: with a radius of 0.3, (1, 0.5)
        // becomes (0.8, 0.5). The default radius of 1 holds nothing back, as a corner is only
        // about 0.71 from the centre.
        return glm::length(fromCenter) > CircleLimitRadius ? Normalized(fromCenter) * CircleLimitRadius + 0.5f
                                                           : uv;
    }
    // What is not paintable is split between opposite edges: 0.9 leaves 0.05 on each side, plus
    // 0.01, so the range is 0.06 to 0.94.
    const Vector2 margin = (1.0f - LimitRange) / 2.0f + kEdgeMargin;
    return {Clamp(uv.x, margin.x, 1 - margin.x), Clamp(uv.y, margin.y, 1 - margin.y)};
}

void QmDrawingboard::StampAt(const Vector2& uv, const Color& color, const Vector2& scale) {
    if (!PaintBrush) return;
    const Vector2 size(mRenderTexture->Width(), mRenderTexture->Height());
    // Seamless painting repeats the stamp one board away in all eight directions. A brush that
    // runs over the left edge then shows its missing part at the right one.
    const int reach = IsSeamless ? 1 : 0;
    for (int i = -reach; i <= reach; ++i) {
        for (int j = -reach; j <= reach; ++j) {
            // Texture coordinates rise upwards while pixel positions count from the top, hence the
            // flip of y.
            RenderToTexture(*mRenderTexture, *PaintBrush, (Vector2(uv.x, 1 - uv.y) + Vector2(i, j)) * size,
                            color, scale);
        }
    }
}

// Marks only the tile under the stamp's centre, whatever the brush size. With 10 tiles a side,
// (0.35, 0.72) is tile (3, 7), index 73; a coordinate of exactly 1 would give 10 and is clamped to
// 9.
void QmDrawingboard::MarkTile(const Vector2& uv) {
    const glm::ivec2 tile =
        glm::clamp(glm::ivec2(uv * static_cast<float>(mTilesPerSide)), 0, mTilesPerSide - 1);
    const int index = mTilesPerSide * tile.y + tile.x;
    // Counted before the sign is set, so painting over a tile again adds nothing.
    if (!mFillSign[index]) ++mCurFillCount;
    mFillSign[index] = true;
}

void QmDrawingboard::RenderToTexture(RenderTexture& dest, const Texture& src, const Vector2& posInPixel,
                                     const Color& color, const Vector2& scale) {
    mPaintMat->SetMainColor(color);
    const Vector2 size = Vector2(src.Width(), src.Height()) * scale;
    // Flips y back to count from the bottom and moves from the brush's centre to its corner. At a
    // height of 256, a position 64 from the top is centred on 192.
    const Vector2 corner =
        Vector2(posInPixel.x, static_cast<float>(dest.Height()) - posInPixel.y) - size / 2.0f;
    dest.Draw({corner.x, corner.y, size.x, size.y}, &src, *mPaintMat);
}

void QmDrawingboard::RenderToTexture(RenderTexture& dest, const Texture& src, const Vector2& posInPixelStart,
                                     const Vector2& posInPixelEnd, const Color& color, const Vector2& scale) {
    const Vector2 way = posInPixelEnd - posInPixelStart;
    // The step is at least 1, since a step of 0 would never end the loop. A way of 20 pixels with
    // Linegap 8 is stamped at 0, 8 and 16; the end itself is stamped only when a step falls on it.
    for (float along = 0; along <= glm::length(way); along += static_cast<float>(std::max(Linegap, 1))) {
        RenderToTexture(dest, src, posInPixelStart + Normalized(way) * along, color, scale);
    }
}

void QmDrawingboard::ClearTexture(RenderTexture& rtt, const Color& color) const {
    const Vector2 size(rtt.Width(), rtt.Height());
    rtt.Draw({0, 0, size.x, size.y}, mNoneTexture.get(), Material("QmShader/CoverDest", color));
}

}  // namespace fw
