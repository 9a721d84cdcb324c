#include "content/interface/Interface.h"

#include "core/sound/Common.h"
#include "core/utils/DelayAction.h"
#include "engine/ui/Button.h"

namespace fw::content {
namespace {

/// Waits until the click has been handled, as many handlers sound it themselves.
void SoundClick(const std::string& soundKey) {
    ToolUtils::AddDelayAction(nullptr, 0, [soundKey] {
        if (!Common::IsPlaySoundEffect(soundKey)) Common::PlaySoundEffect(soundKey);
    });
}

}  // namespace

void RegisterInterface() {
    [[maybe_unused]] static const ListenerId clicks = Button::OnSound().Add(nullptr, SoundClick);
}

}  // namespace fw::content
