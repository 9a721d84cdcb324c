#pragma once

#include <string>

#include "engine/tween/Tween.h"

namespace fw {

class Sprite;

/// A ring that pulses over something in the world, and the base of the other flat hints. Each owns one sprite
/// under "UI Root", hidden at first. Without that root, or given a null target, it does nothing.
class PromptObject {
public:
    PromptObject() : PromptObject("UI/P001/Atlas/P001UI", "tip002") {}
    PromptObject(const PromptObject&) = delete;
    virtual ~PromptObject() = default;

    Sprite* PromptIcom() const;

    /// Puts the icon over the target.
    virtual void RefreshPrompt(const SceneNode* promptTarget);
    virtual void ShowPrompt(const SceneNode* promptTarget, float scale);
    virtual void HidePrompt();
    void StopAllTweener();

protected:
    PromptObject(std::string_view uiAtlasPath, const std::string& spriteName);

    /// Ends what was showing and puts the icon over the target. False when there is nothing to show.
    bool Begin(const SceneNode* promptTarget);
    SceneNode* IconNode() const;
    Tween FadeTo(float alpha, float seconds) const;
    void FadeIn();
    void FadeOut();
    void Blink();
    /// An endless sequence of two steps.
    Tween Cycle(Tween first, Tween second) const;

    Tween mPromptColorTweenComponent;
    Tween mPromptScaleTweenComponent;
    Tween mPromptPosTweenComponent;

private:
    void AddPromptIcon(std::string_view uiAtlasPath, const std::string& spriteName);

    Handle<Sprite> mPromptIcon;
};

/// An arrow that bobs above its target.
class ArrowsPromptObject : public PromptObject {
public:
    ArrowsPromptObject();

    void ShowPrompt(const SceneNode* promptTarget, float scale) override;
    void HidePrompt() override { FadeOut(); }
};

}  // namespace fw
