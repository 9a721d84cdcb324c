#include "content/world/editor/Editor.h"
#include "engine/render/ShaderValues.h"
#include "engine/scene/SceneNode.h"
#include "world/camera/CameraMoveZoom.h"

namespace fw::content {
namespace {

constexpr const char* kHazeRange = "_HazeRange";
/// The haze and the pinch are tuned for a camera up to this far from the ground.
constexpr float kUsualDistance = 40;
/// A flatter view looks at the horizon rather than at the ground.
constexpr float kLeastDescent = 0.1f;

class LongLens : public Component {
    void Start() override {
        mHazeRange = ShaderGlobals::Vector(kHazeRange);
        mMover = Node()->Get<CameraMoveZoom>();
        mZoomInRatio = mMover->ZoomInRatio;
    }

    void LateUpdate() override {
        const float descent = -Node()->Forward().y;
        const float toGround = descent > kLeastDescent ? Node()->Position().y / descent : 0;
        const float beyond = std::max(0.0f, toGround - kUsualDistance);
        ShaderGlobals::SetVector(kHazeRange, mHazeRange + Vector4(beyond, beyond, 0, 0));
        mMover->ZoomInRatio = mZoomInRatio * (1 + beyond / kUsualDistance);
    }

    Vector4 mHazeRange;
    Handle<CameraMoveZoom> mMover;
    float mZoomInRatio = 1;
};

}  // namespace

void AllowForLongLens(SceneNode* camera) {
    camera->Add<LongLens>();
}

}  // namespace fw::content
