/*
 * Registers sheets of the building catalogue: the models, the icons and a town seen from four
 * points. The recipes read the table when they run, so a new row shows up without a change here.
 */
#include "content/kit/Scenery.h"
#include "tables/BuildingTemplate.h"
#include "tools/sheet/Sheet.h"

namespace fw::kit {
namespace {

const NamedSheet kBuildings("buildings", [](Sheet& sheet) {
    for (const BuildingTemplate& row : BuildingTemplate::Dic()) sheet.AddTemplate(row.NodeTemplatePathName);
});

const NamedSheet kBuildingIcons("building-icons", [](Sheet& sheet) {
    for (const BuildingTemplate& row : BuildingTemplate::Dic()) sheet.AddSprite(row.Icon);
});

/// The whole catalogue in streets, the cheap things in front.
void BuildTown(const Vector3& lookAt) {
    constexpr int kStreetLength = 44;
    AddDaylight(nullptr, {.HazeRange = {50, 220}});
    AddWorldCamera(lookAt + Vector3(4, 15, -24), lookAt, 30);
    AddShape(nullptr, "Ground", Ground({.NearRadius = 40, .CellSize = 3}));
    int x = 0;
    int z = 0;
    int streetDepth = 0;
    // Tab 4 is laid first, at z 0 and so nearest the camera. Its pieces stand edge to edge, the
    // others one unit apart.
    for (int tab = 4; tab >= 1; --tab) {
        for (const BuildingTemplate& row : BuildingTemplate::Dic()) {
            if (row.Type != tab) continue;
            // At x 42 a building 3 wide would pass 44, so it opens a new street, one unit behind
            // the deepest building of the last. The exchange also resets the depth for the new
            // street.
            if (x + row.X > kStreetLength) {
                z += std::exchange(streetDepth, 0) + 1;
                x = 0;
            }
            Place(Resources::Instantiate(row.NodeTemplatePathName), Vector3(x - kStreetLength / 2, 0, z));
            x += row.X + (tab == 4 ? 0 : 1);
            streetDepth = std::max(streetDepth, row.Z);
        }
    }
}

const NamedSheet kTown("town", [](Sheet& sheet) {
    for (const Vector3& lookAt :
         {Vector3(-10, 0, 10), Vector3(10, 0, 10), Vector3(-10, 0, 27), Vector3(10, 0, 27)}) {
        sheet.AddView("Town", [=] { BuildTown(lookAt); });
    }
});

}  // namespace
}  // namespace fw::kit
