/*
 * Draws a system's particles as a single mesh of textured quads, refilled whenever Submit finds
 * the system in view. The vertices already hold each particle's turn and scale and are relative to
 * the node's position, so the draw item's matrix only has to add that position back. WorldBounds
 * decides whether anything is built at all, and must therefore enclose what BuildQuads makes; both
 * take their sizes from SizeOf.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneNode.h"

namespace fw {
namespace {

constexpr int kDotPixels = 32;
/// From the bottom left, clockwise.
const std::array<Vector2, 4> kCorners{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};
constexpr std::array<std::uint32_t, 6> kQuadIndices{0, 1, 2, 0, 2, 3};

Ref<Asset> MakePlainLook() {
    Image dot(kDotPixels, kDotPixels);
    for (int y = 0; y < kDotPixels; ++y) {
        for (int x = 0; x < kDotPixels; ++x) {
            // Measured from the middle of each pixel, from about -0.97 to 0.97 along either axis,
            // so that the dot is symmetrical.
            const float fromCenter = glm::length((Vector2(x, y) + 0.5f) * (2.0f / kDotPixels) - 1.0f);
            dot.SetPixel(x, y, kWhite.WithAlpha(SmoothStep(1, 0.4f, fromCenter)));
        }
    }
    auto look = MakeRef<Material>("Unlit/Transparent");
    look->SetMainTexture(MakeRef<Texture>(std::move(dot)));
    return look;
}

/// The part of the texture that a particle shows; `place` in [0, 1) runs through the pictures in use.
Rect PictureOf(const ParticleSheet& sheet, float place) {
    const int columns = std::max(sheet.Columns, 1);
    const int rows = std::max(sheet.Rows, 1);
    // Without a count, the pictures from First to the end of the sheet are used: 12 for a sheet of
    // 4 by 4 with First at 4. A place of 0.5 then gives picture 10.
    const int count = sheet.Count > 0 ? sheet.Count : columns * rows - sheet.First;
    // The limit matters at the very end of a life, where `place` may reach 1 and would pick one
    // picture too many.
    const int index = sheet.First + std::min(static_cast<int>(place * static_cast<float>(count)), count - 1);
    const Vector2 size = 1.0f / Vector2(columns, rows);
    // Pictures are numbered from the top row, but texture heights run from the bottom. Picture 10
    // of 4 by 4 is in column 2 and row 2 from the top, so its corner is at (0.5, 0.25).
    const Vector2 corner = Vector2(index % columns, rows - 1 - index / columns) * size;
    return {corner.x, corner.y, size.x, size.y};
}

}  // namespace

float ParticleSystem::SizeOf(const Particle& particle) const {
    if (Settings.SizeOverLife.IsEmpty()) return particle.Size;
    return particle.Size * Settings.SizeOverLife(particle.Age / particle.Lifetime);
}

Bounds ParticleSystem::WorldBounds() const {
    const Frame current = CurrentFrame();
    // Half the diagonal of a quad that is 1 wide and Stretch high. Its corners stay within this
    // reach however it turns, so the bounds need not know the turn.
    const float halfDiagonal = std::hypot(1.0f, Settings.Stretch) / 2;
    Bounds bounds;
    for (const Particle& particle : mRun.Particles) {
        const Frame& frame = FrameOf(particle, current);
        const Vector3 center = frame.Position + frame.ToWorldOffset(particle.Position);
        const float reach = SizeOf(particle) * frame.SizeScale() * halfDiagonal;
        bounds.Include(center - reach);
        bounds.Include(center + reach);
    }
    return bounds;
}

// Settings.Look is checked on each call, so it can be changed at any time. The plain dot is
// fetched when first needed and then kept.
const Ref<Material>& ParticleSystem::SharedMaterial() {
    if (Settings.Look) return Settings.Look;
    if (!mPlainLook) mPlainLook = Resources::Shared<Material>("PlainParticles", MakePlainLook);
    return mPlainLook;
}

void ParticleSystem::Submit(DrawList& list) {
    if (!list.IsInView(WorldBounds())) return;
    if (!mRun.Geometry) mRun.Geometry = MakeRef<Mesh>();
    BuildQuads(list, mRun.Geometry->Edit());

    DrawItem item;
    item.Geometry = mRun.Geometry.get();
    item.Look = SharedMaterial().get();
    item.World = ComposeMatrix(Node()->Position());
    item.SortOrder = Settings.SortOrder;
    list.Add(item);
}

void ParticleSystem::BuildQuads(const DrawList& list, MeshData& mesh) const {
    // The mesh is reused from one call to the next, so the earlier quads have to go first.
    mesh.Positions.clear();
    mesh.Colors.clear();
    mesh.Uvs.clear();
    mesh.Indices.clear();
    const Frame current = CurrentFrame();
    const Vector3 eyeRight = list.EyeRotation() * kRight;
    const Vector3 eyeUp = list.EyeRotation() * kUp;

    for (const Particle& particle : mRun.Particles) {
        const Frame& frame = FrameOf(particle, current);
        const float life = particle.Age / particle.Lifetime;
        const Color color =
            Settings.ColorOverLife.IsEmpty() ? particle.Tint : particle.Tint * Settings.ColorOverLife(life);
        if (color.a <= 0) continue;

        // Flat quads lie in the plane of the frame's right and forward axes; the others face the
        // eye.
        const bool isFlat = Settings.Facing == ParticleFacing::Flat;
        const Vector3 right = isFlat ? frame.Rotation * kRight : eyeRight;
        const Vector3 up = isFlat ? frame.Rotation * kForward : eyeUp;
        float turn = Radians(particle.Rotation + particle.Spin * particle.Age);
        if (Settings.Facing == ParticleFacing::Motion) {
            const Vector3 heading = frame.ToWorldOffset(particle.Velocity);
            // Turns the quad's height along the motion as seen in its plane: a heading along
            // `right` adds 90 degrees, which makes `height` below point to the right. Without
            // motion nothing is added.
            turn += std::atan2(glm::dot(heading, right), glm::dot(heading, up));
        }
        const float size = SizeOf(particle) * frame.SizeScale();
        // Tumbling is shown by narrowing alone: the width swings between full, nothing and
        // mirrored, like a spinning coin. Chance shifts the phase, so that particles do not tumble
        // in step.
        const float narrowing =
            particle.Tumble == 0 ? 1 : std::cos(kPi * (particle.Tumble * particle.Age + particle.Chance));
        const Vector3 width = (right * std::cos(turn) - up * std::sin(turn)) * (size * narrowing);
        const Vector3 height = (right * std::sin(turn) + up * std::cos(turn)) * (size * Settings.Stretch);

        // From the node rather than from the world's origin, which may be too far off for floats.
        const Vector3 center = (frame.Position - current.Position) + frame.ToWorldOffset(particle.Position);
        // An animated sheet is played through once over the particle's life; otherwise Chance
        // picks one picture for good.
        const Rect picture = PictureOf(Settings.Sheet, Settings.Sheet.Animated ? life : particle.Chance);
        // Taken before the corners are added, because the quad's indices count from its own first
        // vertex.
        const auto first = static_cast<std::uint32_t>(mesh.Positions.size());
        for (const Vector2& corner : kCorners) {
            mesh.Positions.push_back(center + width * (corner.x - 0.5f) + height * (corner.y - 0.5f));
            mesh.Colors.push_back(color);
            mesh.Uvs.push_back(picture.Min() + corner * Vector2(picture.width, picture.height));
        }
        for (const std::uint32_t index : kQuadIndices) mesh.Indices.push_back(first + index);
    }
}

}  // namespace fw
