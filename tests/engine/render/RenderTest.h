/*
 * Gives render tests a small screen, a camera and coloured squares, and compares pixels of the
 * finished frame. A test adds squares, calls Draw, which stores the frame in mFrame, and then asks
 * Shows or ColorAt about points in the world. Those read the stored frame, so a change to the
 * scene counts only after another Draw.
 */
#pragma once

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "tests/support/EngineTest.h"

namespace fw {

/// A 200 x 200 screen and an orthographic camera, ten units before the origin, that shows the square from
/// (-5, -5) to (5, 5) on black.
class RenderTest : public EngineTest {
protected:
    static constexpr Color kRed{1, 0, 0, 1};
    static constexpr Color kGreen{0, 1, 0, 1};
    static constexpr Color kBlue{0, 0, 1, 1};

    RenderTest() {
        Screen::Resize(200, 200);
        mCamera = AddCamera();
    }

    static Camera* AddCamera() {
        Camera* camera = SceneNode::Create("Camera")->Add<Camera>();
        camera->Node()->SetPosition({0, 0, -10});
        camera->IsOrthographic = true;
        camera->Background = kBlack;
        return camera;
    }

    /// From (-1, -1) to (1, 1), facing the camera.
    static Ref<Mesh> Square() {
        // The corners run clockwise as seen from the camera, which makes this the visible side.
        return MakeRef<Mesh>(MeshData{.Positions = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}},
                                      .Normals = std::vector(4, -kForward),
                                      .Uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}},
                                      .Indices = {0, 1, 2, 0, 2, 3}});
    }

    // T can be a subclass of MeshRenderer. Each call makes its own mesh and material, so editing
    // one square leaves the others alone.
    template <class T = MeshRenderer>
    static T* AddSquare(const Vector3& position, const Color& color, std::string_view shader = "Unlit") {
        T* renderer = SceneNode::Create("Square")->Add<T>();
        renderer->Node()->SetPosition(position);
        renderer->SetMesh(Square());
        renderer->SetMaterial(MakeRef<Material>(shader, color));
        return renderer;
    }

    void Draw() {
        Graphics::DrawFrame();
        mFrame = Graphics::ReadFrame();
    }

    /// Of the last Draw, where the camera says that the point is.
    Color ColorAt(const Vector3& point) const {
        // Uses the camera as it stands now, so moving it after Draw would look up the wrong pixel.
        // By default the point (-3, -3, 0) is pixel (40, 40).
        const Vector3 pixel = mCamera->WorldToScreen(point);
        return mFrame.Pixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }

    static testing::AssertionResult Matches(const Color& actual, const Color& expected) {
        // The distance runs over all four channels, alpha included, and leaves room for rounding
        // to 8 bits.
        if (glm::length(ToVector(actual - expected)) < 0.03f) return testing::AssertionSuccess();
        return testing::AssertionFailure()
               << fmt::format("it is ({:.2}, {:.2}, {:.2}, {:.2})", actual.r, actual.g, actual.b, actual.a);
    }

    // Goes through mCamera even when another camera drew the point, so added cameras have to share
    // its view.
    testing::AssertionResult Shows(const Vector3& point, const Color& expected) const {
        return Matches(ColorAt(point), expected);
    }

    Handle<Camera> mCamera;
    Image mFrame;
};

}  // namespace fw
