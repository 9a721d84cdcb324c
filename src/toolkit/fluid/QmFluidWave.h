#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "toolkit/fluid/FluidGrid.h"

namespace fw {

class BoxCollider;
class Material;

/// One ripple. Lengths are in the liquid's own units and times in seconds.
struct QmWaveInfo {
    /// Its age.
    float Time = 0;
    float MoveSpeed = 0;
    /// Its height where it began.
    float MaxRange = 0;
    /// Radians a second.
    float Frequency = 0;
    /// How long a place swings before it calms; for ever when negative.
    float Duration = 0;
    /// Height lost for each unit of distance.
    float Damping = 0;
    /// Height lost for each second beyond Duration.
    float DestoryDamping = 0;
    /// How long after Duration the ripple is removed.
    float DestoryDelay = 0;
    /// x and z.
    Vector2 Position;
};

/// A pool that finds the walls around its node, fills them up to a level and ripples where it is touched.
/// It adds its own renderer and collider.
class QmFluidWave : public Component {
public:
    using EventNotify = void(QmFluidWave* sender);

    Event<EventNotify> OnTouch;

    // The ripple of a touch; see QmWaveInfo.
    float MoveSpeed = 5;
    float MaxRange = 1;
    float Frequency = 3;
    float Duration = 1;
    float Damping = 0.1f;
    float DestoryDamping = 0.5f;
    float DestoryDelay = 6;

    /// How far it spreads where there is no wall.
    float MaxRadius = 10;
    /// Directions and rings of the surface, read at the start.
    int Precision = 12;
    int PrecisionCircle = 15;
    /// Shows the normals and logs the number of ripples.
    bool IsDebug = false;
    int MaxWaveCount = 10;
    LayerMask EdgeLayerMask = kAllLayers;

    float BaseHeight() const { return mBaseHeight; }
    void SetBaseHeight(float level);
    const fw::Color& Color() const { return mColor; }
    void SetColor(const fw::Color& color);
    float SmoothValue() const { return mSmoothValue; }
    void SetSmoothValue(float value);

    /// A ripple beyond MaxWaveCount is dropped.
    void AddWaveInLocalPosition(const Vector2& pos, float moveSpeed, float maxRange, float frequency,
                                float damping, float duration, float destoryDamping, float destoryDelay);
    void AddWaveInLocalPosition(const Vector2& pos);
    /// Takes the same further arguments.
    template <class... Ripple>
    void AddWaveInWorldPosition(const Vector3& pos, Ripple... ripple) {
        AddWaveInLocalPosition(OnSurface(pos), ripple...);
    }
    int WaveCount() const { return static_cast<int>(mWaves.size()); }

    /// How far one ripple lifts the surface at a local (x, z).
    static float CalcWaveDepth(const QmWaveInfo& waveSource, const Vector2& point);

    void HandlePress(bool down) override;

private:
    void Start() override;
    void Update() override;

    Vector2 OnSurface(const Vector3& worldPoint) const;
    std::vector<Vector3> CalcEdgeRayTests(float height) const;
    void ApplyLevel();
    void ApplyLook();
    void AgeWaves();
    void ShowNormals();

    float mBaseHeight = 1;
    bool mBaseHeightDirty = true;
    fw::Color mColor{0.1f, 0.8f, 1, 0.9f};
    float mSmoothValue = 5;
    FluidGrid mGrid;
    Ref<Mesh> mMesh;
    Ref<Material> mMaterial;
    Handle<BoxCollider> mCollider;
    Handle<SceneNode> mNormalsView;
    /// Oldest first.
    std::vector<QmWaveInfo> mWaves;
};

}  // namespace fw
