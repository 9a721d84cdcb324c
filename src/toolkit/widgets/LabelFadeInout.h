#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace fw {

class Label;

/// A short-lived text, such as the "+5" over the gem counter.
class LabelFadeInout : public Component {
public:
    /// On a new child of `parent`, at the local position `pos`.
    static LabelFadeInout* Create(SceneNode* parent, const Vector3& pos, std::string des);
    /// Fades in, drifts by `offset`, fades out and removes itself.
    static void ShowFlyout(SceneNode* parent, const Vector3& pos, std::string des, const Vector3& offset,
                           const Color& color, float duration, int fsize);

    Handle<fw::Label> Label;
};

}  // namespace fw
