#pragma once

#include "engine/scene/Component.h"

namespace fw {

/// The back and photo buttons of the hub's near view, which slide in from the right edge. The template
/// "UI/Game/NodeTemplates/NearViewGoBack" has the Buttons "Goback" and "Forward" as direct children.
class NearViewGoback : public Component {
public:
    /// Under "Screen_Right".
    static NearViewGoback* Generate();

    void Show(float delay);
    void Hide();
    void OnClickGoback() { OnGoback.Raise(); }
    void OnClickPhoto() { OnTakePhoto.Raise(); }

    Event<void()> OnTakePhoto;
    Event<void()> OnGoback;

private:
    void Start() override;
    void EnableButtons(bool on);

    Handle<SceneNode> mForward;
    Handle<SceneNode> mGoback;
};

}  // namespace fw
