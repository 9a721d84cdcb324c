#include "content/hub/Lawn.h"
#include "content/kit/Architecture.h"
#include "content/kit/Daylight.h"
#include "content/kit/Models.h"
#include "content/kit/Scenery.h"
#include "content/kit/Wind.h"

namespace fw::content {

using namespace kit;

void AddVale(SceneNode* parent) {
    SceneNode* vale = AddNode(parent, "Vale", {0, -4, 0}, {9, 0, 0});
    AddDaylight(vale, {.HazeRange = {25, 260}});
    AddClouds(vale, {.Count = 22, .Lowest = 17, .Highest = 34, .Width = 21});
    AddSkyRainbow(vale, {-38, -2, 172}, 36);
    AddShape(
        vale, "Land",
        Ground({.CellSize = 8, .FarRadius = 120}) + HillRing(115, 9, kLeaf) + HillRing(165, 15, kTeal, 3));
    Place(AddShape(vale, "Castle", FairyCastle(false), kBreeze), {-8, 1, 66}, -8);
}

}  // namespace fw::content
