/*
 * Switches one building's renderers between the materials of its template and copies with other
 * shaders, colours and queues. Init records the template's materials, and the other methods rely
 * on that record. Part::Restore puts the recorded set back, at once when the building is placed
 * and at the end of the tween when it fades in. The shadow follows through FadeShadow.
 */
#include "world/building/BuildingLook.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneNode.h"

namespace fw {
namespace {

constexpr float kFadeTime = 0.2f;
constexpr float kShadowTime = 0.3f;
constexpr float kFadedAlpha = 0.2f;
constexpr Color kFadingTint{0.8f, 0.8f, 0.8f, 1};
/// After the ordinary see-through things, which may lie behind it.
constexpr int kFadedQueue = 3050;

}  // namespace

Tween TweenColor(Material* material, const Color& color, float seconds) {
    Tweens::Kill(material);
    return Tweens::To(
        material, [material] { return material->MainColor(); },
        [material](const Color& value) { material->SetMainColor(value); }, color, seconds);
}

BuildingLook::Part BuildingLook::PartOf(MeshRenderer* renderer) {
    return {renderer, renderer->SharedMaterials()};
}

void BuildingLook::Part::Restore() const {
    // The first material must exist; the rest are added after it in their recorded order.
    Renderer->SetMaterial(Materials.front());
    for (std::size_t index = 1; index < Materials.size(); ++index) Renderer->AddMaterial(Materials[index]);
}

void BuildingLook::Init(SceneNode* model, SceneNode* shadow) {
    for (MeshRenderer* renderer : model->GetAllInChildren<MeshRenderer>(true))
        mModel.push_back(PartOf(renderer));
    if (shadow) mShadow = PartOf(shadow->Get<MeshRenderer>());
    mPickUpShader = Shader::Find("QmShader/SoftEdge_TopRender");
    mTransparShader = Shader::Find("QmShader/CutoutSoftEdge");
}

void BuildingLook::ShowPlaced() {
    for (const Part& part : mModel) part.Restore();
    FadeShadow(1);
}

void BuildingLook::ShowPickedUp() {
    for (const Part& part : mModel) {
        // Lets the copies start from the template's materials, not from a half-faded one.
        part.Restore();
        for (Material* material : part.Renderer->OwnMaterials()) {
            material->SetShader(mPickUpShader);
            material->SetQueue(std::nullopt);
        }
    }
    FadeShadow(0);
}

void BuildingLook::FadeOut() {
    Material* material = mModel.front().Renderer->OwnMaterial();
    // A material that already has this shader fades from its present colour to white at alpha 0.2.
    // Any other jumps to the grey tint at alpha 1 and keeps that grey down to 0.2.
    const bool isSeeThrough = material->GetShader() == mTransparShader;
    if (!isSeeThrough) {
        material->SetShader(mTransparShader);
        material->SetMainColor(kFadingTint);
    }
    material->SetQueue(kFadedQueue);
    TweenColor(material, (isSeeThrough ? kWhite : kFadingTint).WithAlpha(kFadedAlpha), kFadeTime)
        .SetEase(Ease::Linear);
    FadeShadow(kFadedAlpha);
}

void BuildingLook::FadeIn() {
    const Part& part = mModel.front();
    TweenColor(part.Renderer->OwnMaterial(), kFadingTint, kFadeTime)
        .SetEase(Ease::Linear)
        .SetOwner(part.Renderer)
        .OnComplete([part] { part.Restore(); });
    FadeShadow(1);
}

void BuildingLook::FadeShadow(float alpha) {
    if (!mShadow.Renderer) return;
    // Read from the recorded material, not the copy, so repeated fades don't multiply: a recorded
    // alpha of 0.5 goes to 0.1 for 0.2, and back to 0.5 for 1.
    const Color color = mShadow.Materials.front()->MainColor();
    const Tween fade =
        TweenColor(mShadow.Renderer->OwnMaterial(), color.WithAlpha(color.a * alpha), kShadowTime);
    // Only a full shadow looks like the recorded one again, so only then do the shared materials
    // return.
    if (alpha == 1) fade.SetOwner(mShadow.Renderer).OnComplete([shadow = mShadow] { shadow.Restore(); });
}

}  // namespace fw
