/*
 * Sets the label's text once, on waking; an id changed later does not alter the text by itself.
 */
#include "core/widgets/MyWidgetTranslateLabel.h"

#include "core/progress/GameManager.h"
#include "engine/scene/SceneNode.h"
#include "engine/ui/Label.h"

namespace fw {

void MyWidgetTranslateLabel::Awake() {
    auto* label = Node()->Get<Label>();
    if (label && LocalLanguageID != 0) label->SetText(GameManager::Instance().GetString(LocalLanguageID));
}

}  // namespace fw
