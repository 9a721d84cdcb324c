#pragma once

namespace fw {
class SceneNode;
struct BuildingTemplate;
}  // namespace fw

/// What the town's editor shows: the shop, its buttons, and the marks on the ground.
namespace fw::content {

void RegisterBuildingShop();
/// The edit and back buttons, the operation box and the hold ring.
void RegisterEditorControls();
/// The cell marker and the navigation obstacle.
void RegisterSiteMarks();

inline void RegisterEditor() {
    RegisterBuildingShop();
    RegisterEditorControls();
    RegisterSiteMarks();
}

/// "GridShower": a unit square that the scene's controller stretches over the grid. It takes the touches on
/// the ground, also far beyond the grid's edge.
void AddGridOverlay(SceneNode* buildingMap);
/// "DarkMask": the dusk that falls over all but a lifted building.
void AddDarkMask(SceneNode* art);
/// The editor looks at the town from afar. For a camera with a CameraMoveZoom, this keeps such a view as
/// clear of haze, and its pinch as lively, as a near one.
void AllowForLongLens(SceneNode* camera);
/// "CopyTip" for the template of a building that can be copied; nothing for any other.
void AddCopyArrows(SceneNode& root, const BuildingTemplate& building);

}  // namespace fw::content
