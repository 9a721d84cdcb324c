/*
 * Measures the castle world with a small and a large town. PlanTown invents a layout as text on a
 * copy of the map's grid, and MeasureOneTown stores that text, times how the map loads it and
 * rebuilds its obstacles, and then measures the views. The order of the views matters, as the
 * lifted one needs a building tapped in the editor just before.
 */
#include "content/Content.h"
#include "core/progress/GameManager.h"
#include "core/progress/UserData.h"
#include "engine/math/Random.h"
#include "engine/navigation/Navigation.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneNode.h"
#include "engine/scene/Scenes.h"
#include "tables/BuildingTemplate.h"
#include "tools/benchmark/Benchmarks.h"
#include "tools/playtest/Driver.h"
#include "tools/playtest/Measure.h"
#include "tools/playtest/Stopwatch.h"
#include "world/MainScene.h"
#include "world/building/BuildingMap.h"
#include "world/building/BuildingUnit.h"
#include "world/building/grid/Layout.h"

namespace fw::benchmark {
namespace {

using namespace playtest;

constexpr const char* kWorld = "MainScene";
constexpr float kSecondsPerView = 3;
/// Houses, stalls, ornaments and fences: how many of each type of the catalogue a town has.
using Recipe = std::array<int, 4>;

MainScene& World() {
    return static_cast<MainScene&>(*GameManager::Instance().Pbase);
}

/// The layout of a town that crowds round the pony, where the cameras start. Each type's rows take turns.
std::string PlanTown(const Recipe& recipe, CellGrid ground, const BuildingPos& middle) {
    // The fixed seed gives the same town in every run, so that results can be compared.
    RandomStream chance(1);
    std::string town;
    for (int type = 1; type <= 4; ++type) {
        std::vector<const BuildingTemplate*> rows;
        for (const BuildingTemplate& row : BuildingTemplate::Dic()) {
            if (row.Type == type) rows.push_back(&row);
        }
        for (int count = 0; count < recipe[type - 1]; ++count) {
            // With three rows, five buildings take the rows 0, 1, 2, 0 and 1.
            const BuildingTemplate& row = *rows[count % rows.size()];
            const Footprint footprint(row, 0);
            BuildingPos cell;
            // The circle grows by half a cell with every miss, up to a radius of 60. The town thus
            // stays dense in the middle and spreads as it fills.
            for (float reach = 4; !ground.Fits(footprint, cell); reach += 0.5f) {
                const Vector2 offset = chance.InsideUnitCircle() * std::min(reach, 60.0f);
                cell = {middle.X + static_cast<int>(offset.x), middle.Z + static_cast<int>(offset.y)};
            }
            ground.Occupy(footprint, cell, count, true);
            town += Layout::Write({std::stoi(row.key), cell, 0}) + Layout::kEntryEnd;
        }
    }
    return town;
}

void PrintStage(Driver& driver, WorldStage stage, std::string_view view) {
    // The two seconds after the change keep the transition out of the measurement.
    World().SetSceneStage(stage);
    driver.Wait(2);
    const Measurement m = Measure(driver, kSecondsPerView);
    fmt::print("  {:<8} logic {:.3f} ms, frame {:.1f} ms = {:.1f} layers, {} draws, {} triangles, {} nodes\n",
               view, m.Logic, m.Frame, m.Frame / m.Layer, m.Draws, m.Triangles, m.Nodes);
}

void MeasureOneTown(Driver& driver, const std::string& town) {
    // By way of another scene, so that no model is at hand yet.
    driver.Goto("MainSelect");
    // Enters the world with an empty layout first, so that loading the scene and loading the
    // buildings are not timed together.
    UserData::Instance().SetValue(Layout::kSavedKey, "");
    driver.Goto(kWorld);
    UserData::Instance().SetValue(Layout::kSavedKey, town);
    BuildingMap& map = *World().PData.BuildMap;
    const double load = Milliseconds([&] {
        map.LoadBuildingUnitsFromArchives();
        driver.Step();
    });
    const double obstacles = Milliseconds([&] {
        map.ResetDynamicNavObstacle();
        driver.Step();
        // A question makes sure that all the carving has been done.
        Navigation::NearestPoint(kZero, 1);
    });
    fmt::print("{} pieces: loaded in {:.0f} ms, obstacles rebuilt in {:.1f} ms\n",
               map.QueryBuildUnits().size(), load, obstacles);

    PrintStage(driver, WorldStage::Editor, "editor");
    // The one in the middle of the view, where no button lies over it.
    const auto offCenter = [](const auto& unit) {
        return glm::distance(Vector2(Camera::Main()->WorldToViewport(unit->ModelBounds().Center())),
                             Vector2(0.5f));
    };
    // Picks the building whose middle is nearest to the centre of the view. Needs a town that is
    // not empty.
    const auto middlemost = std::ranges::min(map.QueryBuildUnits(), {}, offCenter);
    driver.Tap(Camera::Main()->WorldToScreen(middlemost->ModelBounds().Center()));
    PrintStage(driver, WorldStage::Editor, "lifted");
    PrintStage(driver, WorldStage::Fly, "flight");
    PrintStage(driver, WorldStage::Standard, "walking");
}

}  // namespace

void MeasureTown(const EngineOptions& options) {
    content::RegisterAll();
    Driver driver(options);
    driver.Goto(kWorld);
    // A copy taken before any town is loaded, so both towns are planned on the same free ground.
    const CellGrid ground = World().PData.BuildMap->Cells();
    const BuildingPos middle =
        World().PData.BuildMap->CalcMapPosByLocalPos(SceneNode::Find("PonySpawn")->Position());
    // The first recipe adds up to 30 pieces and the second to 500.
    for (const Recipe& recipe : {Recipe{15, 5, 6, 4}, Recipe{30, 30, 110, 330}}) {
        MeasureOneTown(driver, PlanTown(recipe, ground, middle));
    }
}

}  // namespace fw::benchmark
