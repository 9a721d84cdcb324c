#pragma once

#include "content/kit/Palette.h"
#include "content/kit/shape/Solids.h"

namespace fw {
class SceneNode;
}

namespace fw::kit {

/// About 4 units wide, its flat base at y = 0, partly glowing so that it stays white; 220 triangles at kLow.
Shape Cloud(int seed = 0, int sides = kLow, const Color& tint = kWhite);

struct CloudBelt {
    int Count = 14;
    /// From the parent's origin.
    float Radius = 150;
    float Lowest = 14;
    float Highest = 38;
    /// Of an average cloud.
    float Width = 26;
    float DegreesPerSecond = 0.25f;
    Color Tint = kWhite;
};

/// A node "Clouds": a ring of them that circles slowly and for ever, untouched by haze.
SceneNode* AddClouds(SceneNode* parent, const CloudBelt& belt = {});

/// A half circle of round bands, standing on y = 0 and facing the front; 48 triangles a step.
Shape Rainbow(float radius, float width, int steps = 20);
/// A node "Rainbow" for the far sky: see-through, and fading towards its feet.
SceneNode* AddSkyRainbow(SceneNode* parent, const Vector3& position, float radius);

}  // namespace fw::kit
