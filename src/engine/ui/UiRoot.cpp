/*
 * Keeps a list of the interface roots, and settles whose camera shows each one and where it
 * stands. Create and Awake mark the node, adopt a camera and only then take the place, because the
 * place depends on the presenter and the presenter on the camera. When drawing, a root with a
 * camera collects its own node and those of the other roots that it presents, and its composer
 * draws them together.
 */
#include "engine/ui/UiRoot.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneNode.h"
#include "engine/ui/drawing/Composer.h"

namespace fw {
namespace {

/// In world units, before and behind the widgets' plane.
constexpr float kCameraReach = 10;

std::vector<UiRoot*>& Known() {
    // Never freed, so a root that is destroyed as late as program exit can still take itself off
    // the list.
    static auto& roots = *new std::vector<UiRoot*>();
    return roots;
}

bool IsNested(const UiRoot& root) {
    return root.Node()->Parent() && root.Node()->Parent()->IsInInterface();
}

}  // namespace

UiRoot::UiRoot() {
    Known().push_back(this);
}

UiRoot::UiRoot(const UiRoot& other) : Panel(other), mCamera(other.mCamera) {
    Known().push_back(this);
}

UiRoot::~UiRoot() {
    std::erase(Known(), this);
}

UiRoot* UiRoot::Create(std::string name, SceneNode* parent, float cameraDepth) {
    const BuildScope whole;
    SceneNode* node = SceneNode::Create(std::move(name), parent);
    node->SetLayer(kInterfaceLayer);
    node->MarkAsInterfaceRoot();

    Camera* camera = SceneNode::Create("Camera", node)->Add<Camera>();
    camera->IsInterfaceCamera = true;
    camera->IsOrthographic = true;
    camera->OrthographicSize = 1;
    // Negative, so that the range also takes in what lies behind the camera's own plane.
    camera->NearClip = -kCameraReach;
    camera->FarClip = kCameraReach;
    camera->Depth = cameraDepth;
    camera->Clear = ClearMode::DepthOnly;

    UiRoot* root = node->Add<UiRoot>();
    root->AdoptCamera();
    root->TakePlace();
    return root;
}

std::vector<UiRoot*> UiRoot::All() {
    std::vector<UiRoot*> roots;
    for (UiRoot* root : Known()) {
        if (root->IsAlive() && root->IsEnabled() && root->Node()->IsActive()) roots.push_back(root);
    }
    return roots;
}

UiRoot* UiRoot::Main() {
    UiRoot* kept = nullptr;
    for (UiRoot* root : All()) {
        if (!root->mCamera) continue;
        if (!root->Node()->Root()->IsKeptAcrossScenes()) return root;
        if (!kept) kept = root;
    }
    return kept;
}

Camera* UiRoot::MainCamera() {
    UiRoot* main = Main();
    return main ? main->ViewCamera() : nullptr;
}

float UiRoot::UnitsPerPixel() {
    // On a screen 1440 pixels high, one pixel is 720 / 1440 = 0.5 units.
    return kUiHeight / static_cast<float>(Screen::Height());
}

Vector2 UiRoot::ScreenSize() {
    return Screen::Size() * UnitsPerPixel();
}

UiRoot* UiRoot::Presenter() {
    // A nested root follows the one above it even if it has a camera itself; the recursion climbs
    // until a root is not nested.
    UiRoot* above = IsNested(*this) ? Node()->Parent()->GetInParents<UiRoot>() : nullptr;
    if (above) return above->Presenter();
    return mCamera ? this : Main();
}

Camera* UiRoot::ViewCamera() {
    const UiRoot* presenter = Presenter();
    return presenter ? static_cast<Camera*>(presenter->mCamera.Get()) : nullptr;
}

void UiRoot::Submit(DrawList& list) {
    // A root without a camera stops here, as its null never equals the viewer's address; its
    // presenter draws it in the loop below.
    if (mCamera.Get() != &list.Viewer() || IsNested(*this)) return;
    std::vector<const SceneNode*> nodes{Node()};
    for (UiRoot* root : All()) {
        if (root != this && !IsNested(*root) && root->Presenter() == this) nodes.push_back(root->Node());
    }
    OwnComposer().DrawInterface(nodes, list);
}

void UiRoot::Awake() {
    Node()->MarkAsInterfaceRoot();
    AdoptCamera();
    TakePlace();
}

void UiRoot::AdoptCamera() {
    // Awake runs again from Start, and the camera found first stays.
    if (mCamera) return;
    for (Camera* camera : Node()->GetAllInChildren<Camera>(true)) {
        if (!camera->IsInterfaceCamera) continue;
        camera->SoleDrawable = this;
        mCamera = camera;
        return;
    }
}

void UiRoot::TakePlace() {
    if (IsNested(*this)) return;
    SceneNode& node = *Node();
    // An orthographic size of 1 shows 2 world units from bottom to top, and 720 UI units have to
    // fill them, so each is 2 / 720. The division cancels the scale of the parent.
    const Vector3 scale = Vector3(2 / kUiHeight) / (node.Parent() ? node.Parent()->WorldScale() : kOne);
    if (node.LocalScale() != scale) node.SetLocalScale(scale);
    const UiRoot* presenter = Presenter();
    // A root that presents itself compares equal here and stays where it is.
    if (presenter && presenter->Node()->Position() != node.Position()) {
        node.SetPosition(presenter->Node()->Position());
    }
}

}  // namespace fw
