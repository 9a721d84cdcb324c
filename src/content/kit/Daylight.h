#pragma once

#include "engine/render/Camera.h"

namespace fw::kit {

/// The colours of a scene's sky, light and haze. The horizon's colour is also the haze's.
struct Daylight {
    Color Zenith = Color::Hex(0x58ADF5);
    Color Middle = Color::Hex(0x93D3FC);
    Color Horizon = Color::Hex(0xDDF1FD);
    /// The distances ahead of the camera at which the haze begins and is full.
    Vector2 HazeRange{35, 220};
    /// The most that the haze hides; 1 lets the ground melt wholly into the sky.
    float HazeStrength = 0.85f;

    /// A rosy sky for sweet and dreamy places.
    static Daylight Candy();
};

/// For a scene's recipe: adds the node "Sky" and sets the haze.
SceneNode* AddDaylight(SceneNode* parent, const Daylight& daylight = {});

/// A root "Main Camera", tagged as such, that looks from one point at another.
Camera* AddWorldCamera(const Vector3& position, const Vector3& target, float fieldOfView = 35);

}  // namespace fw::kit
