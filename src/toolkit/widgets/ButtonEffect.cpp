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
    if (NeedAnimation) {
        auto* clips = Node()->Get<ClipPlayer>();
        if (!clips) {
            clips = Node()->Add<ClipPlayer>();
            clips->AddClipByPath("Button(Clone)", "UI/Base/Animation/Button");
        }
        clips->Play();
    }
    if (NeedSoundEffect) Common::PlaySoundEffect("Common:button");
}

}  // namespace fw
