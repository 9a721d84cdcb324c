/*
 * Registers a catalogue of plants and other scenery, one of building parts, and a landscape
 * composed from both. In the landscape one height function, relief, shapes the ground and is
 * handed to the path and the planting as well, so that everything meets the same surface. Areas to
 * keep clear are named before any plant is added, and Build closes the planting.
 */
#include "content/kit/Architecture.h"
#include "content/kit/Scenery.h"
#include "tools/sheet/Sheet.h"

namespace fw::kit {
namespace {

const NamedSheet kScenery("scenery", [](Sheet& sheet) {
    // The shapes are made when the recipe runs, not at start-up, and the order of the list is the
    // order in which the cells are added.
    for (const auto& [name, shape] :
         std::vector<std::pair<std::string, Shape>>{{"RoundTree", RoundTree()},
                                                    {"FruitTree", FruitTree(kCherry, 1, kMedium)},
                                                    {"BlossomTree", BlossomTree()},
                                                    {"PineTree", PineTree()},
                                                    {"PoplarTree", PoplarTree()},
                                                    {"FarTree", FarTree()},
                                                    {"FarPine", FarPine()},
                                                    {"Bush", Bush()},
                                                    {"FloweringBush", FloweringBush()},
                                                    {"Daisy", Daisy()},
                                                    {"PlumpDaisy", Daisy(kRose, true)},
                                                    {"Tulip", Tulip()},
                                                    {"Lupin", Lupin()},
                                                    {"GrassTuft", GrassTuft()},
                                                    {"Mushroom", Mushroom()},
                                                    {"Stone", Stone()},
                                                    {"LilyPad", LilyPad()},
                                                    {"Reeds", Reeds()},
                                                    {"Cloud", Cloud()},
                                                    {"Mountain", Mountain(1, 1)}}) {
        sheet.AddShape(name, shape);
    }
});

const NamedSheet kArchitecture("architecture", [](Sheet& sheet) {
    // Two cells join pieces that belong together, the door with its steps and the arched window
    // with its box, so that their fit can be judged too.
    for (const auto& [name, shape] : std::vector<std::pair<std::string, Shape>>{
             {"GableRoof", GableRoof({2, 1.3f, 2}, kRose, kCream)},
             {"HipRoof", HipRoof({3, 1.2f, 2}, kCornflower)},
             {"OnionRoof", OnionRoof(1, 2, kTeal, kMint)},
             {"TentRoof", TentRoof(1, 0.9f, kCherry)},
             {"Awning", Awning(1.4f, 0.5f, kRose)},
             {"Tower", Tower(0.7f, 2, {.TileRows = 3, .Flag = kGold})},
             {"Turret", Turret(0.4f, 1)},
             {"Battlements", Battlements(0.7f, kLilac)},
             {"Rampart", Rampart(2, 1.4f, 0.4f, kBlush)},
             {"Door", Door(0.7f, 1.1f, kTeal) + Steps(0.8f, 2)},
             {"Gate", Gate(1.4f, 2, kWood)},
             {"ArchWindow", ArchWindow(0.5f, 0.7f) + WindowBox(0.6f, kRose)},
             {"ShutteredWindow", ShutteredWindow(0.5f, 0.5f, kRose)},
             {"ClockFace", ClockFace(0.5f)},
             {"Balcony", Balcony(0.6f)},
             {"PicketFence", PicketFence(1)},
             {"RailFence", RailFence(1.2f)},
             {"Lamp", Lamp()},
             {"Topiary", Topiary()},
             {"FairyCastle", FairyCastle()}}) {
        sheet.AddShape(name, shape);
    }
});

/// A whole view made of the kit, and an example of how to put one together.
void BuildLandscape() {
    // The mountains stand about 208 from the camera, still inside the range of 230, so they are
    // pale but not lost in the haze.
    AddDaylight(nullptr, {.HazeRange = {25, 230}});
    AddWorldCamera({0, 3.4f, -13}, {0, 2.1f, 4});
    AddClouds(nullptr, {.Count = 22, .Lowest = 17, .Highest = 34, .Width = 21});
    AddSkyRainbow(nullptr, {-38, -2, 172}, 42);

    const Vector2 castle(9, 62);
    // Raises a mound under the castle. The edges of SmoothStep are reversed on purpose: the height
    // is a flat 3 within 9 of the castle, the plain valley beyond 22, and halfway between the two
    // at 15.5.
    const Relief relief = [=, valley = Valley(22, 60, 4.5f)](float x, float z) {
        return Mix(valley(x, z), 3.0f, SmoothStep(22, 9, glm::distance({x, z}, castle)));
    };
    Path course = path::Smooth(
        {{-1, 0, -8}, {1.5f, 0, 0}, {0, 0, 8}, {4, 0, 18}, {3, 0, 32}, {9, 0, 46}, {9, 0, 59}}, 6);
    // Heights are set after the smoothing, so the path follows the ground between the bends too.
    // It is lifted a little to keep the two surfaces from flickering, and more from z 20 on, where
    // depth is less precise: at 9, 59 the ground is 3 and the path 3 * 1.03 + 0.08 = 3.17.
    for (Vector3& point : course)
        point.y = relief(point.x, point.z) * 1.03f + (point.z > 20 ? 0.08f : 0.005f);
    // The bank and the water are both made from this outline and moved by the same offset, so
    // their edges meet.
    const Outline shore = Puddle(6, 5);
    const Vector3 pond(-4.2f, 0, 4);
    // Placed relative to the middle of the pond and moved along with it: the first pad ends up at
    // x -3.2, z 3.2.
    const Shape pondLife = LilyPad().Move(1, 0.03f, -0.8f) + LilyPad(kClear).Move(-0.6f, 0.03f, 0.4f) +
                           Reeds().Move(-1.9f, 0, 1.6f);
    AddShape(nullptr, "Ground",
             Ground({.FarRadius = 110, .Height = relief}) + Trail(course, 1.6f) +
                 (Bank(shore) + pondLife).Move(pond));
    // Kept out of the Ground shape, because the last argument applies to a whole shape and is
    // meant for the water alone.
    AddShape(nullptr, "Pond", WaterSheet(shore).Move(pond), "Water");
    AddShape(nullptr, "Skyline",
             HillRing(115, 11, kLeaf) + HillRing(165, 18, kTeal, 3) + Mountain(30, 32).Move(62, 0, 185) +
                 Mountain(24, 25, kLilac, 1).Move(90, 0, 175));
    // castle is a point on the ground plan, so its y is the world's z. The height of 3 is that of
    // the mound in relief and has to change with it.
    Place(AddShape(nullptr, "Castle", FairyCastle(), kBreeze), {castle.x, 3, castle.y}, 8);

    Planting planting(relief);
    // Wider than the trail's 1.6, so that plants keep off its edge as well.
    planting.KeepClear(course, 2.2f);
    planting.KeepClear({pond.x, pond.z}, 3.2f);
    // The circle is centred on 9, 56, six units nearer the camera than the castle, which keeps the
    // view of its front open.
    planting.KeepClear(castle - Vector2(0, 6), 12);
    // The pieces near the camera are set by hand, as each of them shows; the groups further down
    // are scattered.
    planting.Add(BlossomTree(kBlush, 0, kMedium), {-8.2f, 7.5f}, 1.45f);
    planting.Add(FruitTree(kCherry, 1, kMedium), {8.6f, 6}, 1.35f);
    planting.Add(PicketFence(4).Shaded(), {5.6f, 7.5f}, 1, 12);
    planting.Add(Lamp().Shaded(), {1.9f, 6.5f});
    // This grove covers x -20 to -3 and the next 12 to 22, both from z 16 to 32. The gap between
    // them leaves the path and the castle in sight.
    planting.Scatter({RoundTree(), PineTree(), PoplarTree(), BlossomTree(kLilac, 2), RoundTree(kGrass, 3)},
                     10, Between({-20, 16}, {-3, 32}), 1.15f);
    planting.Scatter({PineTree(), RoundTree(kGrass, 4), BlossomTree()}, 6, Between({12, 16}, {22, 32}),
                     1.15f);
    // This belt runs from z 50 to 85 and so around the castle at z 62; only the cleared circle
    // keeps it away from the walls.
    planting.Scatter({FarTree(), FarPine(), FarTree(kGrass), FarTree(kBlush)}, 70,
                     Between({-50, 40}, {50, 85}));
    planting.Scatter({FloweringBush(), Bush(), FloweringBush(kButter, 1), Stone()}, 14,
                     Between({-11, 7}, {11, 16}));
    planting.Scatter({FlowerPatch(0.45f, 4), FlowerPatch(0.5f, 5, 1), FlowerPatch(0.4f, 3, 2), Mushroom()},
                     24, Between({-8, -4}, {8, 7}));
    // Small plants stay within z -5 to 10, close to the camera, where they are large enough to be
    // seen.
    planting.Scatter({GrassTuft(), GrassTuft(kGrass, 1)}, 60, Between({-8, -5}, {8, 10}));
    planting.Build(nullptr);
}

const NamedSheet kLandscape("landscape", [](Sheet& sheet) { sheet.AddView("Landscape", BuildLandscape); });

}  // namespace
}  // namespace fw::kit
