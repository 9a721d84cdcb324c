/*
 * Casts rays to find the walls around the node, stretches a grid between them and moves its
 * surface vertices up and down by the sum of the live ripples. A level change is only marked by
 * the setter and carried out in the next update, before the heights are worked out. A press is
 * turned into a ray, and a hit on this node becomes a ripple at that spot. Ripples live in one
 * list, which the update reads for the heights and then ages.
 */
#include "toolkit/fluid/QmFluidWave.h"

#include "engine/physics/Physics.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneNode.h"
#include "engine/scene/Time.h"
#include "engine/ui/TouchDispatcher.h"

namespace fw {
namespace {

constexpr float kFullTurn = 6.28f;

}  // namespace

void QmFluidWave::Start() {
    // Fewer than three directions enclose no area, and PlaceSurface divides by the number of
    // rings.
    mGrid = {std::max(Precision, 3), std::max(PrecisionCircle, 1)};
    mMesh = MakeRef<Mesh>(mGrid.MakeMesh());
    mMaterial = MakeRef<Material>("QmShader/Fluid Wave");
    auto* renderer = Node()->GetOrAdd<MeshRenderer>();
    renderer->SetMesh(mMesh);
    renderer->SetMaterial(mMaterial);
    ApplyLook();
    ApplyLevel();
    // The rim is cast separately at the height of the node's origin, so the foot of the liquid
    // follows the walls there even if they slope. It is set once and does not move with the level.
    const std::vector<Vector3> rim = CalcEdgeRayTests(0);
    for (int k = 0; k < mGrid.Directions; ++k)
        mMesh->Edit().Positions[mGrid.At(mGrid.Rim(), k)] = {rim[k].x, 0, rim[k].z};
}

void QmFluidWave::Update() {
    if (mBaseHeightDirty) ApplyLevel();
    MeshData& mesh = mMesh->Edit();
    // The range ends at the last surface vertex, which leaves the rim and bottom centre where they
    // are. Each height is rebuilt from the base level, so nothing builds up from frame to frame,
    // and the floor of zero keeps a deep trough from passing through the bottom.
    for (Vector3& vertex : std::span(mesh.Positions).first(mGrid.LastOfSurface() + 1)) {
        float height = mBaseHeight;
        for (const QmWaveInfo& wave : mWaves) height += CalcWaveDepth(wave, {vertex.x, vertex.z});
        vertex.y = std::max(height, 0.0f);
    }
    AgeWaves();
    // The normals come from the positions just written, so this has to follow the height loop.
    mGrid.UpdateSurfaceNormals(mesh);

    if (mNormalsView) mNormalsView->SetActive(IsDebug);
    if (IsDebug) {
        ShowNormals();
        Log::Info("Wave Count: {}", mWaves.size());
    }
}

void QmFluidWave::SetBaseHeight(float level) {
    // The rays wait for the next update, so several changes within a frame cost one round of
    // casts.
    mBaseHeight = level;
    mBaseHeightDirty = true;
}

void QmFluidWave::SetColor(const fw::Color& color) {
    mColor = color;
    ApplyLook();
}

void QmFluidWave::SetSmoothValue(float value) {
    mSmoothValue = value;
    ApplyLook();
}

void QmFluidWave::ApplyLook() {
    // The setters may be called before Start has made the material. The values are kept, and Start
    // applies them.
    if (!mMaterial) return;
    mMaterial->SetMainColor(mColor);
    mMaterial->SetFloat("_Smooth", mSmoothValue);
}

// Returns one local point for each direction, in the order that PlaceSurface expects. The aim is
// taken through the node's transform, so the directions turn with the node. With 12 directions, k
// = 3 gives an angle of 1.57 and points nearly along local z.
std::vector<Vector3> QmFluidWave::CalcEdgeRayTests(float height) const {
    const Vector3 source = Node()->ToWorld(kUp * height);
    std::vector<Vector3> edge;
    for (int k = 0; k < mGrid.Directions; ++k) {
        const float angle = static_cast<float>(k) * kFullTurn / static_cast<float>(mGrid.Directions);
        const Ray ray{source,
                      Normalized(Node()->ToWorld({std::cos(angle), height, std::sin(angle)}) - source)};
        float reach = MaxRadius;
        for (const RayHit& hit :
             Physics::RaycastAll(ray, {.MaxDistance = MaxRadius, .Layers = EdgeLayerMask})) {
            // The pool's own box lies at the surface and would otherwise be taken for a wall when
            // the level changes.
            if (hit.Collider.Id() != mCollider.Id()) reach = std::min(reach, hit.Distance);
        }
        edge.push_back(Node()->ToLocal(ray.PointAt(reach)));
    }
    return edge;
}

void QmFluidWave::ApplyLevel() {
    const std::vector<Vector3> edge = CalcEdgeRayTests(mBaseHeight);
    mGrid.PlaceSurface(mMesh->Edit(), mBaseHeight, edge);
    mBaseHeightDirty = false;

    Bounds surface;
    // The box is fitted to the resting level and not to the ripples, so it needs refitting only
    // when the level changes.
    for (const Vector3& point : edge) surface.Include({point.x, mBaseHeight, point.z});
    if (!mCollider) mCollider = Node()->Add<BoxCollider>();
    mCollider->SetCenter(surface.Center());
    mCollider->SetSize(surface.Size());
}

void QmFluidWave::AddWaveInLocalPosition(const Vector2& pos, float moveSpeed, float maxRange, float frequency,
                                         float damping, float duration, float destoryDamping,
                                         float destoryDelay) {
    // The braces follow the field order of QmWaveInfo, where Duration comes before Damping, the
    // reverse of the parameters.
    if (WaveCount() < MaxWaveCount)
        mWaves.push_back(
            {0, moveSpeed, maxRange, frequency, duration, damping, destoryDamping, destoryDelay, pos});
}

void QmFluidWave::AddWaveInLocalPosition(const Vector2& pos) {
    AddWaveInLocalPosition(pos, MoveSpeed, MaxRange, Frequency, Damping, Duration, DestoryDamping,
                           DestoryDelay);
}

Vector2 QmFluidWave::OnSurface(const Vector3& worldPoint) const {
    const Vector3 local = Node()->ToLocal(worldPoint);
    return {local.x, local.z};
}

// The ripple reaches a point after distance / MoveSpeed seconds; until then the sine of zero keeps
// the point still. For speed 5, range 1, frequency 3, damping 0.1, duration 1 and destroy damping
// 0.5, a point 5 away at age 2.5 has swung for 1.5 seconds. Its amplitude is 1 - 0.5 - 0.25 =
// 0.25, and the lift is 0.25 * sin(4.5), about -0.24.
float QmFluidWave::CalcWaveDepth(const QmWaveInfo& waveSource, const Vector2& point) {
    if (waveSource.MoveSpeed <= 0) return 0;
    const float distance = glm::distance(point, waveSource.Position);
    const float sinceFront = std::max(waveSource.Time - distance / waveSource.MoveSpeed, 0.0f);
    float amplitude = waveSource.MaxRange - distance * waveSource.Damping;
    if (waveSource.Duration >= 0 && sinceFront > waveSource.Duration)
        amplitude -= (sinceFront - waveSource.Duration) * waveSource.DestoryDamping;
    // Without the clamp a negative amplitude would turn the wave over and make it grow again with
    // distance or time.
    return std::max(amplitude, 0.0f) * std::sin(sinceFront * waveSource.Frequency);
}

void QmFluidWave::AgeWaves() {
    // At most one ripple goes in each call, the last spent one found; others wait for later
    // updates. With Duration 1 and DestoryDelay 6 a ripple goes once its age reaches 7. One with a
    // negative Duration stays and keeps its place in the MaxWaveCount limit.
    auto spent = mWaves.end();
    for (auto wave = mWaves.begin(); wave != mWaves.end(); ++wave) {
        wave->Time += Time::Delta();
        if (wave->Duration >= 0 && wave->Time > wave->Duration &&
            wave->Time - wave->Duration >= wave->DestoryDelay)
            spent = wave;
    }
    if (spent != mWaves.end()) mWaves.erase(spent);
}

void QmFluidWave::HandlePress(bool down) {
    if (!down || !TouchDispatcher::Current() || !Camera::Main()) return;
    const auto hit = Physics::Raycast(Camera::Main()->RayThrough(TouchDispatcher::Current()->Position));
    if (!hit || hit->Node != Node()) return;
    AddWaveInWorldPosition(hit->Point);
    // Raised for every press that lands on the pool, even when the limit dropped the ripple.
    OnTouch.Raise(this);
}

void QmFluidWave::ShowNormals() {
    constexpr float kNeedleWidth = 0.02f;
    if (!mNormalsView) {
        mNormalsView = SceneNode::Create("Normals", Node());
        auto* renderer = mNormalsView->Add<MeshRenderer>();
        renderer->SetMesh(MakeRef<Mesh>());
        renderer->SetMaterial(MakeRef<Material>("Unlit", fw::Color{1, 0, 0, 1}));
    }
    // The needles are emptied and built anew on each call, since the surface moves. They can use
    // the liquid's local positions because their node is a child of this one.
    MeshData& needles = mNormalsView->Get<MeshRenderer>()->SharedMesh()->Edit() = {};
    const MeshData& mesh = mMesh->Data();
    for (std::uint32_t i = 0; i < mesh.Positions.size(); ++i) {
        const Vector3& foot = mesh.Positions[i];
        needles.Positions.insert(
            needles.Positions.end(),
            {foot + mesh.Normals[i], foot, foot + kRight * kNeedleWidth, foot + kForward * kNeedleWidth});
        // Four vertices make a needle, a tip and three at the foot, so vertex 2 of the liquid owns
        // 8 to 11 here. Three sides are drawn and the base is left open.
        for (const std::uint32_t corner : {0, 2, 1, 0, 3, 2, 0, 1, 3})
            needles.Indices.push_back(4 * i + corner);
    }
}

}  // namespace fw
