#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace fw {

class Sprite;

/// Answers clicks on its node's collider. A disabled button is greyed and still swallows touches.
///
/// Its press shows in the picture alone: neither the node's scale nor any widget's tint changes, so both
/// stay free to be tweened.
class Button : public Component {
public:
    /// The button whose click is being handled, or null.
    static Button* Current();
    static void SetCurrent(Button* button);
    /// Raised with the Sound of a clicked button that has one.
    static Event<void(const std::string&)>& OnSound();

    /// A clone starts without these listeners.
    Event<void()> OnClick;
    /// A click calls the target's HandleMessage with that name and the button's node. A clone keeps these,
    /// and calls the clone of a target that was cloned with it. A pair is added only once.
    void AddClickMessage(Component* target, std::string name);

    /// The node, this one or one below it, whose widgets take the tints and whose first sprite shows the
    /// states. Empty stands for the button's own.
    Handle<SceneNode> FeedbackTarget;
    Color PressedTint{0.88f, 0.84f, 0.93f, 1};
    Color DisabledTint{0.68f, 0.65f, 0.74f, 0.75f};
    float PressedScale = 0.9f;
    std::string Sound;

    /// What the sprite shows at rest; setting it shows it at once.
    std::string NormalSprite() const;
    void SetNormalSprite(std::string name);
    /// Empty ones leave the normal sprite showing.
    std::string PressedSprite;
    std::string DisabledSprite;

    bool IsPressed() const { return mPressed; }
    /// How the button is drawn now.
    float ShownScale() const;
    Color ShownTint() const;

    void HandlePress(bool down) override;
    void HandleClick() override;

protected:
    void Awake() override { ShowState(); }
    void OnEnable() override { ShowState(); }
    void OnDisable() override;

private:
    struct ClickMessage {
        Handle<Component> Target;
        std::string Name;
    };

    void LateUpdate() override;
    Sprite* StateSprite() const;
    void ShowState();
    /// 1 while held; after the release it swings a little past 0 and settles there.
    float PressAmount() const;

    std::vector<ClickMessage> mMessages;
    /// Set while the sprite of another state stands in for it.
    std::string mCoveredSprite;
    bool mPressed = false;
    int mTouchId = 0;
    double mReleaseTime = -1;
};

}  // namespace fw
