/*
 * Builds a label on a new node and, for a flyout, starts all its tweens at once and leaves the
 * removal to a timer. Nothing has to be called afterwards.
 */
#include "toolkit/widgets/LabelFadeInout.h"

#include "core/components/LifeTime.h"
#include "core/widgets/WidgetTweens.h"
#include "engine/scene/SceneNode.h"
#include "engine/ui/Label.h"

namespace fw {
namespace {

constexpr int kTopDepth = 999;
// Seconds between the end of the tweens and the removal, so that the node outlives them.
constexpr float kAfterlife = 0.1f;
/// An outline keeps the text readable over any scene.
constexpr float kOutlinePerFontSize = 1.0f / 8;
constexpr Color kOutlineColor = Color::Hex(0x4B2A5E);

}  // namespace

LabelFadeInout* LabelFadeInout::Create(SceneNode* parent, const Vector3& pos, std::string des) {
    SceneNode* node = SceneNode::Create("_LabelFadeInout", parent);
    node->SetLocalPosition(pos);
    auto* text = node->Add<LabelFadeInout>();
    text->Label = node->Add<fw::Label>();
    text->Label->Overflow = TextOverflow::Free;
    text->Label->SetText(std::move(des));
    return text;
}

void LabelFadeInout::ShowFlyout(SceneNode* parent, const Vector3& pos, std::string des, const Vector3& offset,
                                const Color& color, float duration, int fsize) {
    fw::Label* label = Create(parent, pos, std::move(des))->Label;
    label->FontSize = static_cast<float>(fsize);
    label->OutlineWidth = label->FontSize * kOutlinePerFontSize;
    label->OutlineColor = kOutlineColor;
    // It starts transparent, because the first fade runs from the current alpha up to 1.
    label->SetTint(color.WithAlpha(0));
    label->SetDepth(kTopDepth);
    Tweens::Fade(label, 1, duration / 3).SetEase(Ease::Linear);
    // With a duration of 3 the text fades in until second 1 and out until second 3, while it
    // drifts all the way; the node goes at 3.1.
    Tweens::Fade(label, 0, 2 * duration / 3).SetDelay(duration / 3).SetEase(Ease::Linear);
    Tweens::MoveLocal(label->Node(), pos + offset, duration).SetEase(Ease::Linear);
    label->Node()->Add<AutoDestroy>()->Delay = duration + kAfterlife;
}

}  // namespace fw
