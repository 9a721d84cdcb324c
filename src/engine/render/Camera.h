#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Shapes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace fw {

class Material;
class RenderTexture;

/// What a camera wipes before it draws.
enum class ClearMode { ColorAndDepth, DepthOnly, Nothing };

inline constexpr std::string_view kMainCameraTag = "MainCamera";

/// Looks along its node's +z; the node's scale does not matter.
///
/// A screen point is in pixels and a viewport point in fractions of the camera's viewport, both from the
/// bottom left. Their z is the distance ahead of the camera in world units, negative behind it.
class Camera : public Component {
public:
    /// The first running camera on a node tagged kMainCameraTag, or null.
    static Camera* Main();
    /// The running cameras in the order they draw.
    static std::vector<Camera*> All();

    bool IsOrthographic = false;
    /// Vertical, in degrees.
    float FieldOfView = 60;
    /// Half the height that an orthographic camera sees.
    float OrthographicSize = 5;
    float NearClip = 0.3f;
    float FarClip = 1000;
    /// A camera of higher depth draws later, over the others.
    float Depth = 0;
    ClearMode Clear = ClearMode::ColorAndDepth;
    Color Background = Color::Hex(0xBFE3FA);
    /// The layers it draws.
    LayerMask Mask = kAllLayers;
    /// In fractions of the screen.
    Rect Viewport{0, 0, 1, 1};
    /// It draws exactly the nodes under a UI root, whatever their layer. Other cameras never draw those.
    bool IsInterfaceCamera = false;
    /// It draws with the default light and no haze or bend, whatever the scene has set: for portraits and
    /// icons. An interface camera always does.
    bool IgnoresShaderGlobals = false;
    /// Far meshes are drawn with fewer triangles, and may stray by this share of the view's height.
    /// 0 draws everything in full. For perspective cameras.
    float DetailTolerance = 0;
    /// A part of the viewport, from 0 to 1, that something opaque will be laid over. Meshes that lie wholly
    /// behind it are not drawn, though they still count as visible.
    Rect Covered;
    /// When set, the camera's picture is made apart and then laid over the frame as this material's main
    /// texture, with its colours multiplied by their alpha.
    Ref<Material> ImageMaterial;
    /// When set, the camera asks this Drawable alone, which submits the others in an order of its own.
    Handle<Component> SoleDrawable;

    /// The viewport in screen pixels.
    Rect PixelRect() const;
    /// Width over height.
    float Aspect() const;
    bool Sees(const SceneNode& node) const;
    Matrix4 Projection(float aspect) const;

    Vector3 WorldToScreen(const Vector3& point) const;
    Vector3 WorldToViewport(const Vector3& point) const;
    Vector3 ScreenToWorld(const Vector3& point) const;
    Vector3 ViewportToWorld(const Vector3& point) const;
    Vector3 ScreenToViewport(const Vector3& point) const;
    Vector3 ViewportToScreen(const Vector3& point) const;
    /// Starts on the near clip plane.
    Ray RayThrough(const Vector2& screenPoint) const;

    /// Draws now, even while disabled, with the texture in the place of the screen.
    void RenderInto(RenderTexture& target) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Half the width and height of what is seen at that distance.
    Vector2 HalfExtent(float distance) const;
};

}  // namespace fw
