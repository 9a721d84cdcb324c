/*
 * Registers all shared screens and popups, with the atlas, the button animation and the click
 * sound they have in common. Each screen's own file adds its templates through the calls at the
 * end.
 */
#include "content/interface/Interface.h"

#include "core/sound/Common.h"
#include "core/utils/DelayAction.h"
#include "engine/animation/AnimationClip.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/Button.h"

namespace fw::content {
namespace {

/// Waits until the click has been handled, as many handlers sound it themselves.
void SoundClick(const std::string& soundKey) {
    // The key is copied, as the reference may be gone by the time the action runs. A sound that a
    // handler has already started is not started again.
    ToolUtils::AddDelayAction(nullptr, 0, [soundKey] {
        if (!Common::IsPlaySoundEffect(soundKey)) Common::PlaySoundEffect(soundKey);
    });
}

Ref<Asset> ButtonWobble() {
    const auto clip = MakeRef<AnimationClip>(0.4f);
    // Begins and ends at full size, so a button is never left squashed.
    clip->Scale("", Keys<Vector3>{{0, kOne},
                                  {0.08f, {1.14f, 0.88f, 1}, Ease::OutQuad},
                                  {0.2f, {0.94f, 1.08f, 1}, Ease::InOutSine},
                                  {0.4f, kOne, Ease::OutBack}});
    return clip;
}

}  // namespace

void RegisterInterface() {
    // Being static, the listener is added once even if this function runs again.
    [[maybe_unused]] static const ListenerId clicks = Button::OnSound().Add(nullptr, SoundClick);
    Resources::Register("UI/Common/Atlas/CommonUI", [] { return Atlas::Default(); });
    Resources::Register("UI/Base/Animation/Button", ButtonWobble);
    RegisterBootScene();
    RegisterLoadingScenes();
    RegisterCaptureScene();
    RegisterFurniture();
    RegisterInfoBox();
    RegisterBubbles();
    RegisterPopups();
    RegisterRewardPopups();
    RegisterGiftList();
}

}  // namespace fw::content
