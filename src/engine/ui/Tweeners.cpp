/*
 * Steps a progress value on each update and passes it through the curve to Apply, which writes the
 * blended value to the node. Alpha and colour go to the node's interface element if it has one,
 * and otherwise to its renderer's own material.
 */
#include "engine/ui/Tweeners.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Time.h"
#include "engine/ui/Widget.h"

namespace fw {
namespace {

Material* MaterialOf(const SceneNode& node) {
    MeshRenderer* renderer = node.Get<MeshRenderer>();
    return renderer ? renderer->OwnMaterial() : nullptr;
}

}  // namespace

void Tweener::PlayForward() {
    SetEnabled(true);
}

void Tweener::ResetToBeginning() {
    mProgress = 0;
    mWaited = 0;
    Apply(0);
}

void Tweener::Update() {
    const float elapsed = IgnoresTimeScale ? Time::kFrame : Time::Delta();
    // The frame that completes the delay moves nothing, and its surplus is lost: a delay of 0.05
    // with frames of 0.02 waits three frames, and the motion starts in the fourth.
    if (mWaited < Delay) {
        mWaited += elapsed;
        return;
    }
    mProgress += Duration > 0 ? elapsed / Duration : 1;

    if (Repeat != Style::Once) {
        // A loop wraps at 1 and a ping-pong at 2: a progress of 1.25 becomes 0.25 in the one and,
        // folded back, 0.75 in the other.
        mProgress = fw::Repeat(mProgress, Repeat == Style::Loop ? 1 : 2);
        return Apply(Evaluate(Curve, PingPong(mProgress, 1)));
    }
    // Forgives the rounding of durations that are whole frames.
    const bool isOver = 1 - mProgress < 1e-4f;
    if (isOver) mProgress = 1;
    Apply(Evaluate(Curve, Clamp01(mProgress)));
    if (!isOver) return;
    // Comes before the event, so that a listener may call PlayForward again without being switched
    // off afterwards.
    SetEnabled(false);
    OnFinished.Raise();
}

float AlphaTweener::Read() const {
    if (const UiElement* element = Node()->Get<UiElement>()) return element->Alpha();
    const Material* material = MaterialOf(*Node());
    return material ? material->MainColor().a : 1;
}

void AlphaTweener::Write(float alpha) {
    if (UiElement* element = Node()->Get<UiElement>()) {
        element->SetAlpha(alpha);
    } else if (Material* material = MaterialOf(*Node())) {
        material->SetMainColor(material->MainColor().WithAlpha(alpha));
    }
}

Color ColorTweener::Read() const {
    if (const Widget* widget = Node()->Get<Widget>()) return widget->Tint();
    const Material* material = MaterialOf(*Node());
    return material ? material->MainColor() : kWhite;
}

void ColorTweener::Write(const Color& color) {
    if (Widget* widget = Node()->Get<Widget>()) {
        widget->SetTint(color);
    } else if (Material* material = MaterialOf(*Node())) {
        material->SetMainColor(color);
    }
}

}  // namespace fw
