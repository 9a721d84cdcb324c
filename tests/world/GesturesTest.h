/*
 * Shared ground for the camera tests: a known view, a widget that covers part of it, two-finger
 * input and the conversion from a pixel to the ground point beneath it. Tests read Eye or
 * GroundAt, feed a gesture and compare again.
 */
#pragma once

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/Widget.h"
#include "tests/support/EngineTest.h"

namespace fw {

/// A camera 20 above the ground that looks at the origin, and a widget that takes touches.
class GesturesTest : public EngineTest {
protected:
    static inline const Vector2 kMiddle{640, 360};
    static inline const Vector2 kOnWidget{140, 360};

    GesturesTest() {
        mCamera = SceneNode::Create("Camera")->Add<Camera>();
        mCamera->FieldOfView = 30;
        mCamera->Node()->SetPosition({0, 20, -20});
        mCamera->Node()->LookAt(kZero);
        SceneNode* button = SceneNode::Create("Button", UiRoot::Create()->Node());
        // Local positions count from the middle of the screen, so pixel (140, 360) becomes (-500,
        // 0).
        button->SetLocalPosition(Vector3(kOnWidget - kMiddle, 0));
        button->Add<Widget>()->AddFollowingCollider();
    }

    Vector3 Eye() const { return mCamera->Node()->Position(); }
    Vector3 GroundAt(const Vector2& pixel) const {
        const Ray ray = mCamera->RayThrough(pixel);
        // The default plane is the ground at height 0. value() requires a hit, so the pixel must
        // not look above the horizon.
        return ray.PointAt(Plane{}.Raycast(ray).value());
    }

    /// Leaves both fingers down, `to` pixels apart; their sources are 1 and 2.
    void Pinch(const Vector2& middle, float from, float to) {
        constexpr int kSteps = 10;
        for (int step = 0; step <= kSteps; ++step) {
            const Vector2 half(Mix(from, to, static_cast<float>(step) / kSteps) / 2, 0);
            // Step 0 puts the fingers down and the next ten move them evenly. Both are fed before
            // the frame runs, so the camera does not see one finger move without the other.
            const auto feed = step == 0 ? Input::FeedTouchDown : Input::FeedTouchMove;
            feed(1, middle - half);
            feed(2, middle + half);
            Step();
        }
    }
    void LiftAll() {
        // Cancels whatever fingers are down, so the next gesture starts fresh; the two frames let
        // the camera notice.
        Input::FeedCancelAll();
        Step(2);
    }

    Handle<Camera> mCamera;
};

}  // namespace fw
