/*
 * Makes text labels, each on a new node of its own. AddLabel builds on AddText, then replaces its
 * plum tint and adds an outline and shadow that grow with the font size.
 */
#include "content/kit/layout/Lettering.h"

#include "content/kit/layout/Screens.h"
#include "core/progress/GameManager.h"

namespace fw::kit {

std::string Words(std::string english, std::string chinese) {
    // Chosen at the moment of the call, so text already handed to a label does not follow a later
    // change of language.
    return GameManager::Instance().mGameLanguage == GAME_LANGUAGE::CHINESE ? chinese : english;
}

Label* AddText(SceneNode* parent, std::string name, std::string text, const Vector2& at, const Vector2& box,
               float fontSize, Side pivot) {
    auto* label = AddGroup(parent, std::move(name), at)->Add<Label>();
    label->SetText(std::move(text));
    label->SetSize(box);
    label->SetPivot(pivot);
    label->SetTint(kPlum);
    label->FontSize = fontSize;
    return label;
}

Label* AddLabel(SceneNode* parent, std::string name, std::string text, const Vector2& at, const Vector2& box,
                float fontSize, const Color& color, Side pivot) {
    Label* label = AddText(parent, std::move(name), std::move(text), at, box, fontSize, pivot);
    label->SetTint(color);
    // At size 40 the outline is 1 + 40 / 12, about 4.3, and the shadow drops by 40 / 18, about
    // 2.2.
    label->OutlineWidth = 1 + fontSize / 12;
    label->OutlineColor = kPlum;
    label->ShadowColor = kPlum;
    label->ShadowOffset = {0, -fontSize / 18};
    return label;
}

}  // namespace fw::kit
