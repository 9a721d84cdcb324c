#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace fw {

class Button;

/// The buttons "Sound", "Info" and "More", which the scenes for choosing a pony have somewhere below
/// "UI Root". "Sound" shows the sprite "Btn_SoundOn" or "Btn_SoundOff".
class MenuButtons : public Component {
public:
    /// Has the button of that name below "UI Root" call `handler` for as long as `owner` lives.
    static Button* Bind(const Object* owner, std::string_view name, Action handler);
    /// The same for a button that opens a link; it is hidden when the link is not set.
    static void BindLink(const Object* owner, std::string_view name, std::string_view url, Action handler);

    void OnClickSound();
    static void OnClickInfo();
    static void OnClickMore();
    static void OnClickForparents();

private:
    void Awake() override;
    void ShowMute();

    Handle<Button> mSoundBtn;
};

}  // namespace fw
