#pragma once

#include "engine/render/Drawable.h"

namespace fw {

class Composer;

/// At or below this alpha an element is neither drawn nor touched.
inline constexpr float kInvisibleAlpha = 0.001f;

/// What widgets and panels share: a depth, and an alpha that also fades all that hangs below.
class UiElement : public Drawable {
public:
    /// Higher is drawn later and touched first. Equal ones go in tree order.
    int Depth() const { return mDepth; }
    void SetDepth(int depth) { mDepth = depth; }

    float Alpha() const { return mAlpha; }
    void SetAlpha(float alpha) { mAlpha = Clamp01(alpha); }

    /// In the world, the topmost element of a subtree draws all its widgets.
    void Submit(DrawList& list) override;

protected:
    Composer& OwnComposer();

private:
    NotCloned<std::shared_ptr<Composer>> mComposer;
    int mDepth = 0;
    float mAlpha = 1;
};

/// Puts the meshes and particles on and below its node at a widget depth within their panel. Without it
/// they show over all widgets of their panel, and under the panels of higher depth.
class DepthAmongWidgets : public Component {
public:
    int Depth = 0;
};

}  // namespace fw
