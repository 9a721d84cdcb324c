/*
 * Projects two opposite corners of a rectangle through the interface camera each frame and gives
 * the main camera the part of its viewport that they enclose; disabling the component clears it.
 */
#include "content/interface/WorldCover.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneNode.h"
#include "engine/ui/TouchDispatcher.h"

namespace fw::content {
namespace {

class WorldCover : public Component {
public:
    Vector2 Size;

private:
    void LateUpdate() override {
        const Camera* own = TouchDispatcher::CameraOf(*Node());
        mWorld = Camera::Main();
        // When one camera draws both, there is no separate world view to cover.
        if (!own || !mWorld || own == mWorld.Get()) return;
        const auto cornerAt = [&](float side) {
            return Vector2(own->WorldToViewport(Node()->ToWorld(Vector3(Size * side, 0))));
        };
        const Vector2 low = cornerAt(-0.5f), span = cornerAt(0.5f) - low;
        mWorld->Covered = {low.x, low.y, span.x, span.y};
    }

    void OnDisable() override {
        if (mWorld) mWorld->Covered = {};
    }

    // The main camera as last looked up, kept so that OnDisable can clear it.
    Handle<Camera> mWorld;
};

}  // namespace

void CoverWorld(SceneNode* node, const Vector2& size) {
    node->Add<WorldCover>()->Size = size;
}

}  // namespace fw::content
