/*
 * Turns cameras and single rectangles into passes over a target. PaintView gathers what the
 * drawables submit into a list, batches it and draws it. PaintCamera does this straight into the
 * target, or by way of a spare picture when the camera has an image material. Whatever draws into
 * a render texture ends with FinishDrawing, without which its picture is not resolved and its
 * mipmaps are out of date.
 */
#include "engine/render/gpu/Painting.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/gpu/GpuTexture.h"
#include "engine/scene/SceneNode.h"

namespace fw {
namespace {

const Mesh& UnitSquare() {
    static const Mesh& square = *new Mesh({.Positions = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}},
                                           .Normals = std::vector(4, -kForward),
                                           .Uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}},
                                           .Indices = {0, 1, 2, 0, 2, 3}});
    return square;
}

Rect WholeOf(const Target& target) {
    return {0, 0, static_cast<float>(target.Width()), static_cast<float>(target.Height())};
}

// Rounds both edges and subtracts, so viewports that share an edge neither overlap nor leave a
// gap. Two halves of a target 101 wide become 51 and 50; rounding the widths themselves would give
// 51 twice.
Rect ViewportIn(const Target& target, const Rect& fractions) {
    const Vector2 low = glm::round(fractions.Min() * WholeOf(target).Max());
    const Vector2 size = glm::round(fractions.Max() * WholeOf(target).Max()) - low;
    return {low.x, low.y, size.x, size.y};
}

void PaintView(const Camera& camera, const Target& target, bool keepDepth, Graphics::FrameCounts& counts) {
    const Rect viewport = ViewportIn(target, camera.Viewport);
    // Also keeps a height of zero out of the aspect ratio below.
    if (viewport.width < 1 || viewport.height < 1) return;

    DrawList list(camera, {viewport.width, viewport.height});
    const Component* sole = camera.SoleDrawable;
    for (std::size_t i = 0; i < Drawable::All().size(); ++i) {
        Drawable& drawable = *Drawable::All()[i];
        if (sole && sole != &drawable) continue;
        if (drawable.IsRunning() && camera.Sees(*drawable.Node())) drawable.Submit(list);
    }

    Pass pass(target, viewport,
              {camera.Projection(viewport.width / viewport.height), list.EyeRotation(), list.EyePosition(),
               list.Bend(), camera.IsOrthographic, list.UsesShaderGlobals()});
    if (camera.Clear == ClearMode::ColorAndDepth) pass.ClearColor(camera.Background);
    // With ClearMode::Nothing the depth of an earlier camera still counts, which is why that one
    // must have been painted with keepDepth.
    if (camera.Clear != ClearMode::Nothing) pass.ForgetDepth();
    pass.Draw(MakeBatches(list));
    // If nothing wrote depth the old values are still there, and the next camera would be tested
    // against them.
    if (keepDepth) pass.SettleDepth();
    counts.Draws += pass.Counts().Draws;
    counts.Triangles += pass.Counts().Triangles;
}

/// Where the picture of a camera with an image material is made.
RenderTexture& SpareLike(const Target& target) {
    static auto& spare = *new std::optional<RenderTexture>();
    if (!spare || spare->Width() != target.Width() || spare->Height() != target.Height()) {
        spare.emplace(target.Width(), target.Height(), true);
    }
    return *spare;
}

}  // namespace

void PaintCamera(const Camera& camera, const Target& target, bool keepDepth, Graphics::FrameCounts& counts) {
    if (!camera.ImageMaterial) return PaintView(camera, target, keepDepth, counts);

    const RenderTexture& picture = SpareLike(target);
    // The spare still holds the last picture made in it, and the camera may not clear the colour
    // or may cover only a part.
    GpuTexture::TargetOf(picture).Clear(kClear);
    // The depth of the spare is of no use once the picture is made, so it need not be settled.
    PaintView(camera, GpuTexture::TargetOf(picture), false, counts);
    GpuTexture::FinishDrawing(picture);
    PaintFlat(target, WholeOf(target), UnitSquare(), &picture, *camera.ImageMaterial);
}

void PaintFlat(const Target& target, const Rect& pixels, const Mesh& mesh, const Texture* texture,
               const Material& material) {
    const Rect whole = WholeOf(target);
    const DrawItem item{.Geometry = &mesh, .Look = &material, .IndexCount = mesh.Data().TriangleCount() * 3};
    const Matrix4 placement = ComposeMatrix({pixels.Min(), 0}, kNoRotation, {pixels.width, pixels.height, 1});

    // One unit is one pixel, with the origin at the bottom left, so the placement can use the
    // rectangle as it is.
    Pass pass(target, whole, {glm::orthoLH_NO(0.0f, whole.width, 0.0f, whole.height, -1.0f, 1.0f)});
    pass.ForgetDepth();
    // A negative width or height mirrors the mesh and turns its winding round. With both negative
    // it is only a half turn, and the product is positive again.
    pass.Draw({{{&item, pixels.width * pixels.height < 0, 0, 1}}, {placement}}, texture);
}

void Camera::RenderInto(RenderTexture& target) const {
    Graphics::FrameCounts ignored;
    PaintCamera(*this, GpuTexture::TargetOf(target), true, ignored);
    GpuTexture::FinishDrawing(target);
}

void RenderTexture::Clear(const Color& color) {
    GpuTexture::TargetOf(*this).Clear(color);
    GpuTexture::FinishDrawing(*this);
}

void RenderTexture::Draw(const Rect& pixels, const Texture* texture, const Material& material) {
    PaintFlat(GpuTexture::TargetOf(*this), pixels, UnitSquare(), texture, material);
    GpuTexture::FinishDrawing(*this);
}

Image RenderTexture::Read() const {
    Image image = GpuTexture::TargetOf(*this).Read();
    // Blending leaves colour multiplied by alpha: half-covered red is stored as 128, 0, 0, 128 and
    // returned as 255, 0, 0, 128.
    image.DivideByAlpha();
    return image;
}

}  // namespace fw
