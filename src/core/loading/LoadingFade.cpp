/*
 * Offers two covers for a scene change: one plays a clip on the "Loading" node, the other tints
 * the camera's image through a material. Either way a tween measures the time and runs the
 * callback at its end. Create attaches the component to the loading root or to the "Camera" node
 * below it.
 */
#include "core/loading/LoadingFade.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneNode.h"
#include "engine/tween/Tween.h"

namespace fw {
namespace {

constexpr float kPageTime = 1;

}  // namespace

LoadingFade01* LoadingFade01::Create(SceneNode* loadingRoot) {
    return loadingRoot->Add<LoadingFade01>();
}

void LoadingFade01::Awake() {
    mLoadingPage = Node()->FindDescendant("Loading");
}

void LoadingFade01::Play(std::string_view clip, Action callback) {
    Tweens::Kill(mLoadingPage);
    // The tween also serves as the timer: the callback comes after 1 s whatever the clip's length,
    // and even when the node has no ClipPlayer.
    Tweens::Scale(mLoadingPage, kOne, kPageTime).OnComplete(std::move(callback));
    if (auto* clips = mLoadingPage->Get<ClipPlayer>()) clips->Play(clip);
}

LoadingCameraFade* LoadingCameraFade::Create(SceneNode* loadingRoot) {
    return loadingRoot->FindDescendant("Camera")->Add<LoadingCameraFade>();
}

void LoadingCameraFade::Awake() {
    mMat = MakeRef<Material>("QmShader/Color", kWhite.WithAlpha(0));
    // The camera and this component share one material, so the colour that FadeTo changes shows in
    // the image.
    Node()->Get<Camera>()->ImageMaterial = mMat;
}

void LoadingCameraFade::FadeTo(float alpha, float seconds, Action callback) {
    Material* material = mMat.get();
    // The material is the tween's target, so an earlier fade is found by it and ended before a new
    // one drives the same colour.
    Tweens::Kill(material);
    // The fade starts from the colour of the moment: one interrupted at alpha 0.4 goes on from 0.4
    // without a jump.
    Tweens::To(
        material, [material] { return material->MainColor(); },
        [material](const Color& color) { material->SetMainColor(color); }, kWhite.WithAlpha(alpha), seconds)
        .SetOwner(this)
        .OnComplete(std::move(callback));
}

}  // namespace fw
