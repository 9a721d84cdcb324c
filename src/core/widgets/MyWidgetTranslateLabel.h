#pragma once

#include "engine/scene/Component.h"

namespace fw {

/// Fills its node's label with a text in the game's language when it wakes.
class MyWidgetTranslateLabel : public Component {
public:
    /// The string's id; 0 leaves the label alone.
    int LocalLanguageID = 0;

private:
    void Awake() override;
};

}  // namespace fw
