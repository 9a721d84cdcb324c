/*
 * Animates a mesh in three independent ways: it steps through the frames of a sheet, scrolls the
 * texture and waves the vertices. Start prepares the frames, the material and a mesh of its own,
 * and Update advances all three by the frame time. If Start finds no mesh or material, the
 * material stays null and Update does nothing.
 */
#include "toolkit/effects/QmSpriteSheet.h"

#include "core/utils/FastMath.h"
#include "engine/math/Random.h"
#include "engine/platform/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneNode.h"
#include "engine/scene/Time.h"

namespace fw {

void QmSpriteSheet::Start() {
    auto* renderer = Node()->Get<MeshRenderer>();
    const bool hasMaterial = renderer && renderer->SharedMaterial();
    const bool hasMesh = renderer && renderer->SharedMesh();
    if (!hasMaterial) Log::Error("Need a MeshRender and material!!!!");
    if (!hasMesh) Log::Error("Need a mMeshFilter and mesh!!!!");
    if (!hasMaterial || !hasMesh) return;

    // The wave rewrites positions, so it works on a copy and leaves the shared mesh as it was.
    mMesh = MakeRef<Mesh>(renderer->SharedMesh()->Data());
    renderer->SetMesh(mMesh);
    // The positions at rest, with a random phase for each vertex so that they don't move in
    // unison.
    mVertices = mMesh->Data().Positions;
    while (mVerticesTime.size() < mVertices.size()) mVerticesTime.push_back(Random::Range(0.0f, 360.0f));

    mMaterial = renderer->OwnMaterial();
    if (mMaterial->MainTexture() && TileX > 0 && TileY > 0) CutFrames(*mMaterial->MainTexture());
}

void QmSpriteSheet::CutFrames(const Texture& sheet) {
    // Whole pixels only: a width of 100 with 3 tiles gives frames of 33, and the last column is
    // left out.
    const int width = sheet.Pixels().Width() / TileX;
    const int height = sheet.Pixels().Height() / TileY;
    if (width == 0 || height == 0) return;
    // Frames are numbered from the highest row index down: with 4 by 2 tiles, row 1 holds frames 0
    // to 3 and row 0 holds 4 to 7.
    for (int row = TileY - 1; row >= 0; --row) {
        for (int column = 0; column < TileX; ++column) {
            Image frame = sheet.Pixels().Cropped(column * width, row * height, width, height);
            mSegmentTextures.push_back(
                MakeRef<Texture>(std::move(frame), TextureOptions{.Wrap = TextureWrap::Repeat}));
        }
    }
}

void QmSpriteSheet::Update() {
    if (!mMaterial) return;
    if (!mSegmentTextures.empty()) {
        // Frames is a rate per second. The index keeps its fraction between updates and wraps
        // round: with 8 textures, 7.9 plus 0.2 becomes 0.1, which shows frame 0.
        mSpriteSheetIndex = Repeat(mSpriteSheetIndex + Time::Delta() * static_cast<float>(Frames),
                                   static_cast<float>(mSegmentTextures.size()));
        mMaterial->SetMainTexture(mSegmentTextures[static_cast<std::size_t>(mSpriteSheetIndex)]);
    }
    mMaterial->SetTextureOffset(mMaterial->TextureOffset() +
                                Vector2(RollingSpeedX, RollingSpeedY) * Time::Delta());

    if (WaveRange == 0) return;
    std::vector<Vector3>& positions = mMesh->Edit().Positions;
    for (std::size_t k = 0; k < mVertices.size(); ++k) {
        // Added to the position at rest, not to the last one, so the displacement never builds up.
        positions[k] = mVertices[k] + kUp * WaveRange * ToolUtils::HighPerformanceSin(mVerticesTime[k]);
        mVerticesTime[k] += Time::Delta() * WaveFrequency;
    }
}

}  // namespace fw
