#pragma once

#include "engine/ui/Widget.h"

namespace fw {

/// Keeps its node at a corner, an edge or the middle of the screen. It places the node when it is enabled,
/// when it is changed and when the window is, and leaves it free in between. The nodes between it and the UI
/// root are taken to be neither scaled nor turned.
class ScreenAnchor : public Component {
public:
    Side ScreenSide() const { return mSide; }
    void SetScreenSide(Side side);
    /// In UI units, y up.
    const Vector2& Offset() const { return mOffset; }
    void SetOffset(const Vector2& offset);

protected:
    void OnEnable() override { Place(); }
    void Start() override { Place(); }

private:
    void LateUpdate() override;
    void Place();

    Side mSide = Side::Center;
    Vector2 mOffset;
    Vector2 mPlacedFor;
};

/// Keeps the widget on its node as large as the screen.
class ScreenFit : public Component {
public:
    enum class Mode {
        Stretch,
        WidthOnly,
        /// Keeps the picture's proportions and lets the rest hang over the edges.
        Cover,
    };

    Mode Fit = Mode::Stretch;

protected:
    void OnEnable() override { Resize(); }

private:
    void LateUpdate() override { Resize(); }
    void Resize();
};

}  // namespace fw
