#pragma once

#include "engine/ui/Panel.h"

namespace fw {

class Camera;

/// The height of the screen in UI units, whatever the window's size.
inline constexpr float kUiHeight = 720;

/// The top of an interface, and its first panel. The origin is the middle of the screen.
///
/// A root is seen and touched through the interface camera below it and no other, so two roots may stand on
/// one spot. A root without a camera (a popup's own) joins the main one: it moves to the same place, and
/// the panels of both are sorted together.
class UiRoot : public Panel {
public:
    UiRoot();
    UiRoot(const UiRoot& other);
    ~UiRoot() override;

    /// A node with a root and, as its child "Camera", an orthographic camera that draws over the world.
    static UiRoot* Create(std::string name = "UI Root", SceneNode* parent = nullptr, float cameraDepth = 10);

    /// The enabled roots on active nodes, oldest first, even before they wake.
    static std::vector<UiRoot*> All();
    /// The scene's own root with a camera; one kept across scenes counts only when there is no other.
    static UiRoot* Main();
    /// The main root's camera, or null.
    static Camera* MainCamera();

    /// The pixel-size adjustment: UI units in one screen pixel.
    static float UnitsPerPixel();
    /// In UI units.
    static Vector2 ScreenSize();

    /// The root whose camera shows this one: itself, or the main one. May be null.
    UiRoot* Presenter();
    /// The presenter's camera. May be null.
    Camera* ViewCamera();

    void Submit(DrawList& list) override;

protected:
    void Awake() override;
    void Start() override { Awake(); }

private:
    void LateUpdate() override { TakePlace(); }
    void AdoptCamera();
    void TakePlace();

    Handle<Component> mCamera;
};

}  // namespace fw
