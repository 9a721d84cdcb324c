/*
 * Subscribes to the Button of its node, if there is one, and answers each click with the animation
 * and the sound that the two flags allow.
 */
#include "toolkit/widgets/ButtonEffect.h"

#include "core/sound/Common.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/scene/SceneNode.h"
#include "engine/ui/Button.h"

namespace fw {

void ButtonEffect::Start() {
    if (auto* button = Node()->Get<Button>()) button->OnClick.Add(this, [this] { OnButtonEffect(); });
}

void ButtonEffect::OnButtonEffect() {
    if (NeedAnimation) Wobble(*Node());
    if (NeedSoundEffect) Common::PlaySoundEffect("Common:button");
}

void ButtonEffect::Wobble(SceneNode& node) {
    auto* clips = node.Get<ClipPlayer>();
    // Added once and then found by later calls, so the clip is loaded only the first time.
    if (!clips) {
        clips = node.Add<ClipPlayer>();
        clips->AddClipByPath("Button(Clone)", "UI/Base/Animation/Button");
    }
    clips->Play();
}

}  // namespace fw
