#pragma once

#include "toolkit/prompts/PromptObject.h"

namespace fw {

/// A blinking hand that shows a swipe; to the right unless told otherwise. Offsets are UI units, except in
/// the two forms that say they are in the world.
class FingerPromptObject : public PromptObject {
public:
    FingerPromptObject() : PromptObject("UI/Common/Atlas/CommonUI", "guide_hand") {}

    void ShowPrompt(const SceneNode* promptTarget, float /*scale*/) override {
        ShowPrompt(promptTarget, kZero);
    }
    void ShowPrompt(const SceneNode* promptTarget, const Vector3& offset);
    void ShowPromptRightToLeft(const SceneNode* promptTarget, const Vector3& offset,
                               const Vector3& moveOffset);
    /// In world units of the interface.
    void ShowPromptObjectWithDirector(const SceneNode* start, const Vector3& moveDirector,
                                      const Vector3& offset, float scale);
    void ShowPromptObjectToObject(const SceneNode* start, const SceneNode* end, const Vector3& offsetStart,
                                  const Vector3& offsetEnd, float scale);
    void HidePrompt() override { FadeOut(); }

protected:
    /// Between two offsets from the target.
    void Swipe(const SceneNode* promptTarget, const Vector3& from, const Vector3& to);

private:
    Vector3 WorldToUnits(const Vector3& offset) const;
};

/// Swipes downwards.
class FingerVerticalPromptObject : public FingerPromptObject {
public:
    using FingerPromptObject::ShowPrompt;
    void ShowPrompt(const SceneNode* promptTarget, float scale) override;
};

/// Rubs up and down without blinking.
class FingerYoYo : public FingerPromptObject {
public:
    using FingerPromptObject::ShowPrompt;
    void ShowPrompt(const SceneNode* promptTarget, float scale, const Vector3& offset);
};

/// A hand that shows a tap.
class FingerClickPromptObject : public PromptObject {
public:
    FingerClickPromptObject() : PromptObject("UI/P004/Atlas/P004", "cow_hand") {}

    using PromptObject::ShowPrompt;
    void ShowPrompt(const SceneNode* promptTarget, const Vector3& offset);
    void HidePrompt() override { FadeOut(); }
};

}  // namespace fw
