#pragma once

#include "engine/math/Color.h"
#include "engine/render/Drawable.h"

namespace fw {

/// A gradient behind everything, in every direction, wherever the camera stands. Give it the haze's colour
/// at the horizon, as the defaults do, and the distance melts into it.
class Sky : public Drawable {
public:
    Color Zenith = Color::Hex(0x6DB9F2);
    /// A little above the horizon.
    Color Middle = Color::Hex(0x9CD5FA);
    /// At the horizon and below it.
    Color Horizon = Color::Hex(0xD5EBFD);
    /// Degrees by which the horizon lies below level, for land that falls away. Set it before the first
    /// frame.
    float Dip = 0;

    void Submit(DrawList& list) override;

private:
    Ref<Mesh> mDome;
    Ref<Material> mLook;
    std::array<Color, 3> mPainted;
};

}  // namespace fw
