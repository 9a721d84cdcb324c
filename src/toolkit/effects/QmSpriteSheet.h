#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace fw {

class Material;
class Mesh;
class Texture;

/// Plays the main texture of its node's renderer as a sheet of frames, row by row from the top left. It also
/// scrolls the texture and lets the vertices bob.
class QmSpriteSheet : public Component {
public:
    int TileX = 8;
    int TileY = 8;
    /// Frames a second.
    int Frames = 24;
    /// Texture widths and heights a second.
    float RollingSpeedX = 0;
    float RollingSpeedY = 0;
    /// Along the local y axis.
    float WaveRange = 0.1f;
    /// Degrees a second.
    float WaveFrequency = 1;

private:
    void Start() override;
    void Update() override;
    void CutFrames(const Texture& sheet);

    Handle<Material> mMaterial;
    Ref<Mesh> mMesh;
    std::vector<Ref<Texture>> mSegmentTextures;
    float mSpriteSheetIndex = 0;
    /// Each vertex's phase in degrees, and its rest place.
    std::vector<float> mVerticesTime;
    std::vector<Vector3> mVertices;
};

}  // namespace fw
