/*
 * Paints a vertex-coloured dome once and hands it to each draw list, centred on the eye so that
 * the camera can never come nearer to it. Submit paints it again only when one of the three
 * colours has changed.
 */
#include "engine/render/Sky.h"

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/SceneNode.h"

namespace fw {
namespace {

constexpr std::uint32_t kSegments = 24;
/// Degrees above the horizon; close together where the colour changes fastest.
constexpr std::array<float, 9> kRings{-90, -30, 0, 3, 7, 12, 22, 38, 90};
constexpr float kMiddleElevation = 12;
constexpr float kZenithElevation = 38;

MeshData PaintDome(const Color& zenith, const Color& middle, const Color& horizon, float dip) {
    MeshData dome;
    for (const float elevation : kRings) {
        // A sine makes the colour change quickest at the horizon and level out towards 12 degrees.
        // At 3 degrees it is sin(0.3) / sin(1.2), so already 32% of the way to the middle colour.
        const float rise = std::sin(InverseLerp(0, kMiddleElevation, elevation) * 1.2f) / std::sin(1.2f);
        const Color color = Mix(Mix(horizon, middle, rise), zenith,
                                InverseLerp(kMiddleElevation, kZenithElevation, elevation));
        // Both poles stay put, so the dome remains closed when the other rings sink.
        const float shown = std::abs(elevation) < 90 ? elevation - dip : elevation;
        for (std::uint32_t segment = 0; segment < kSegments; ++segment) {
            dome.Positions.push_back(FromEuler(-shown, 360.0f * segment / kSegments, 0) * kForward);
            dome.Colors.push_back(color);
        }
    }
    // Joins each ring to the one above; the last ring has none, so the loop stops before it.
    // Segment 23 wraps to the start of its own ring: low 47 gives next 24.
    for (std::uint32_t low = 0; low + kSegments < dome.Positions.size(); ++low) {
        const std::uint32_t next = low - low % kSegments + (low + 1) % kSegments;
        dome.Indices.insert(dome.Indices.end(),
                            {low, low + kSegments, next + kSegments, low, next + kSegments, next});
    }
    return dome;
}

}  // namespace

void Sky::Submit(DrawList& list) {
    const std::array colors{Zenith, Middle, Horizon};
    if (!mDome || mPainted != colors) {
        mDome = MakeRef<Mesh>(PaintDome(Zenith, Middle, Horizon, Dip));
        mLook = MakeRef<Material>("Sky");
        mPainted = colors;
    }
    // In perspective any radius looks the same. A flat view needs one that reaches past its corners.
    const float radius = list.Viewer().OrthographicSize * 2 * (1 + list.PixelSize().x / list.PixelSize().y);
    list.Add({.Geometry = mDome.get(),
              .Look = mLook.get(),
              .World = ComposeMatrix(list.EyePosition(), Node()->Rotation(), Vector3(radius)),
              .SortOrder = -1});
}

}  // namespace fw
