/*
 * Renders a subject into an image with a clear background and, if wanted, an edge around it. A
 * wide first view finds the subject's outline, unless a focus box is given, whose corners are used
 * instead; the camera then turns and narrows to fit and takes the final picture. The subject's
 * layers are changed meanwhile and put back afterwards, and the camera lives only for the call.
 */
#include "content/kit/Portraits.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneNode.h"

namespace fw::kit {
namespace {

/// The subject is on it while it is drawn; nothing else ever is.
constexpr int kPortraitLayer = 31;
/// In radii of the subject: far enough for a gentle perspective.
constexpr float kDistance = 6;
constexpr int kSketchSize = 128;

using Layers = std::vector<std::pair<SceneNode*, int>>;

void RememberLayers(SceneNode& node, Layers& layers) {
    layers.emplace_back(&node, node.Layer());
    for (SceneNode* child : node.Children()) RememberLayers(*child, layers);
}

Image Shoot(const Camera& camera, int width, int height, bool smoothEdges) {
    RenderTexture film(width, height, smoothEdges);
    camera.RenderInto(film);
    return film.Read();
}

/// What the camera sees of the subject, as slopes (x and y over the distance ahead).
Bounds SilhouetteOf(const Camera& camera) {
    const Image sketch = Shoot(camera, kSketchSize, kSketchSize, false);
    const float pixel = 2 * std::tan(Radians(camera.FieldOfView / 2)) / kSketchSize;
    Bounds seen;
    for (int y = 0; y < kSketchSize; ++y) {
        for (int x = 0; x < kSketchSize; ++x) {
            if (sketch.Pixel(x, y).a == 0) continue;
            const Vector3 center((x + 0.5f - kSketchSize / 2) * pixel, (y + 0.5f - kSketchSize / 2) * pixel,
                                 1);
            // Wider than the pixel itself, to leave room for parts too thin for the sketch to
            // catch.
            seen.Include(Bounds::Around(center, {2 * pixel, 2 * pixel, 0}));
        }
    }
    return seen;
}

Bounds SilhouetteOf(const Bounds& box, const SceneNode& eye) {
    Bounds seen;
    for (int corner = 0; corner < 8; ++corner) {
        // The bits of the corner choose the sides: 5 is binary 101, so x and z take the maximum
        // and y the minimum.
        const Vector3 local =
            eye.ToLocal(box.Min + box.Size() * Vector3(corner & 1, corner >> 1 & 1, corner >> 2));
        // A corner is at most one radius from the centre and the eye is six away, so z is
        // positive.
        seen.Include(local / local.z);
    }
    return seen;
}

Image WithEdge(const Image& picture, float width, const Color& color) {
    constexpr int kDirections = 16;
    const int columns = picture.Width();
    const int rows = picture.Height();
    const std::span<const std::uint8_t> bytes = picture.Bytes();
    std::array<glm::ivec2, kDirections> offsets;
    for (int i = 0; i < kDirections; ++i) {
        const float angle = kTau * i / kDirections;
        offsets[i] = glm::round(Vector2(std::cos(angle), std::sin(angle)) * width);
    }
    Image edged = picture;
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            const Color own = picture.Pixel(x, y);
            if (own.a == 1) continue;
            std::uint8_t nearby = 0;
            for (const glm::ivec2& offset : offsets) {
                const int column = std::clamp(x + offset.x, 0, columns - 1);
                const int row = std::clamp(y + offset.y, 0, rows - 1);
                nearby = std::max(nearby, bytes[(static_cast<std::size_t>(row) * columns + column) * 4 + 3]);
            }
            // Lays the pixel over the edge: a half-clear one beside an opaque one gets alpha 1 and
            // an even mix of both colours. Reading from `picture` and writing to `edged` keeps the
            // new edge from growing further.
            const float alpha = Mix(nearby / 255.0f, 1.0f, own.a);
            edged.SetPixel(x, y, Mix(color, own, alpha > 0 ? own.a / alpha : 0).WithAlpha(alpha));
        }
    }
    return edged;
}

}  // namespace

Image Portrait(SceneNode& subject, int width, int height, const PortraitView& view) {
    const Bounds box = view.Focus.value_or(BoundsOf(subject));
    const float radius = glm::length(box.Size()) / 2;
    // Nothing to show, so the picture stays blank; no camera or layer needs putting back yet.
    if (radius <= 0) return Image(width, height);

    SceneNode* eye = SceneNode::Create("Portrait Camera");
    eye->SetEuler({view.Pitch, -view.Yaw, 0});
    eye->SetPosition(box.Center() - eye->Forward() * (radius * kDistance));
    Camera* camera = eye->Add<Camera>();
    camera->Mask = MaskOf(kPortraitLayer);
    camera->Background = kClear;
    camera->IgnoresShaderGlobals = true;
    camera->NearClip = radius;
    camera->FarClip = radius * kDistance * 4;
    // Just holds the bounding sphere: asin(1 / 6) is about 9.6 degrees to either side.
    camera->FieldOfView = 2 * Degrees(std::asin(1 / kDistance));

    Layers layers;
    RememberLayers(subject, layers);
    subject.SetLayerOfSubtree(kPortraitLayer);

    // With a focus box, parts of the subject beyond it are still drawn but may be cut off.
    const Bounds seen = view.Focus ? SilhouetteOf(box, *eye) : SilhouetteOf(*camera);
    if (!seen.IsEmpty()) {
        // The height of the view as a slope. Width counts by the picture's proportions: 0.2 wide
        // and 0.1 high in 200 by 100 pixels gives 0.1, and a margin of 0.1 makes that 0.125. The
        // margin must stay below 0.5.
        const float slope = std::max(seen.Size().y, seen.Size().x * height / width) / (1 - 2 * view.Margin);
        // Only the direction matters, so the radius merely serves as a distance ahead.
        eye->LookAt(eye->ToWorld(seen.Center() * radius), eye->Up());
        camera->FieldOfView = 2 * Degrees(std::atan(slope / 2));
    }
    const Image picture = Shoot(*camera, width, height, true);

    // One by one, as the nodes may have had different layers.
    for (const auto& [node, layer] : layers) node->SetLayer(layer);
    eye->DestroyNow();
    return view.EdgeWidth > 0 ? WithEdge(picture, view.EdgeWidth * height, view.EdgeColor) : picture;
}

Image Portrait(const SubjectRecipe& build, int width, int height, const PortraitView& view) {
    SceneNode* subject = SceneNode::Create("Portrait");
    build(*subject);
    Image picture = Portrait(*subject, width, height, view);
    subject->DestroyNow();
    return picture;
}

Bounds BoundsOf(const SceneNode& root) {
    Bounds box;
    for (const MeshRenderer* renderer : root.GetAllInChildren<MeshRenderer>()) {
        // Disabled renderers must not widen the frame.
        if (renderer->IsEnabled() && renderer->SharedMesh()) box.Include(renderer->WorldBounds());
    }
    return box;
}

}  // namespace fw::kit
