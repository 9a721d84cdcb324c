#include "content/effects/ToolkitAssets.h"

#include "content/kit/Shapes.h"
#include "content/kit/Sparkles.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneNode.h"
#include "engine/ui/Atlas.h"

namespace fw::content {
namespace {

using namespace kit;

void Show(SceneNode& node, const Shape& shape, std::string_view shader) {
    auto* renderer = node.Add<MeshRenderer>();
    renderer->SetMesh(shape.ToMesh());
    renderer->SetMaterial(MakeRef<Material>(shader));
}

/// It points up; the prompt turns it over.
void ArrowHead(SceneNode& root) {
    const Shape tip = Cone(0.2f, 0.26f, kHigh, 0.02f, 0.03f).Paint(kGold);
    const Shape shaft = Cylinder(0.085f, 0.24f, kHigh, 0.03f).Gradient(kCream, kButter).Up(-0.22f);
    // Lit from where its top will be.
    Show(root, (tip + shaft).LitFrom(-kUp, 0.5f), "Lit/Transparent");
}

void ShadowQuad(SceneNode& root) {
    Show(root, Surface(1, 1, [](float u, float v) { return Vector3(u - 0.5f, v - 0.5f, 0); }), "BlobShadow");
}

/// Looks straight down at the shadow's owner. The blob needs no picture of it, so it draws nothing.
void ShadowCamera(SceneNode& root) {
    root.SetLocalEuler({90, 0, 0});
    auto* camera = root.Add<Camera>();
    camera->IsOrthographic = true;
    camera->SetEnabled(false);
}

/// A soft dot, so that a board without a brush of its own still draws smooth lines.
Ref<Texture> PlainBrush() {
    constexpr int kSize = 8;
    constexpr float kRadius = kSize / 2.0f;
    Image dot(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x)
            dot.SetPixel(x, y,
                         kWhite.WithAlpha(Clamp01(kRadius - glm::length(Vector2(x, y) + 0.5f - kRadius))));
    }
    return MakeRef<Texture>(std::move(dot));
}

}  // namespace

void RegisterToolkitAssets() {
    Resources::Register("Textures/none_texture", PlainBrush);
    for (const char* path : {"UI/P001/Atlas/P001UI", "UI/P004/Atlas/P004"})
        Resources::Register(path, [] { return Atlas::Default(); });
    Resources::RegisterTemplate("Entity/NodeTemplate/ArrowHead", ArrowHead);
    Resources::RegisterTemplate("ShadowQuad", ShadowQuad);
    Resources::RegisterTemplate("ShadowCamera", ShadowCamera);
    RegisterEffect("ArrowHead",
                   [] { return std::vector{Rising(Motif::Twinkle, 0.25f, 1, 10, 0.18f, kGoldenColors)}; });
}

}  // namespace fw::content
