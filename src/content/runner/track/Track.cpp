/*
 * Registers the templates that the track is made of, hands them to the GameController and lays the
 * ground for the start. RegisterTrack has to run before StockTrack, which loads from the same
 * folders. BuildSegment makes one piece of ground with its air, both for the registered templates
 * and for AddStartingTrack, which builds straight onto new nodes. ExpireBehindRunner marks a node
 * as one that may be removed.
 */
#include "content/runner/track/Track.h"

#include <fmt/core.h>

#include "content/kit/Models.h"
#include "content/kit/Sparkles.h"
#include "content/runner/Measures.h"
#include "content/runner/worlds/Worlds.h"
#include "engine/scene/SceneNode.h"
#include "games/runner/track/GameController.h"
#include "games/runner/track/TrackPieces.h"

namespace fw::content::runner {
namespace {

// Worlds count from 0 in the code and from 1 in the folders, so world 0 is in World1. Registering
// and loading both get the name here and can't drift apart.
std::string SegmentFolder(int world) {
    return fmt::format("Runner/Segments/World{}", world + 1);
}

/// What drifts in the air of each world.
ParticleSettings AirOf(int world) {
    using namespace kit;
    // The world is the index, so the order matters. A new world needs its own row: the array would
    // compile without one and fill the gap with defaults.
    const std::array<std::pair<Motif, Colors>, kWorldCount> kinds{{{Motif::Petal, {kBlush, kRose, kSnow}},
                                                                   {Motif::Confetti, kCandyColors},
                                                                   {Motif::Twinkle, kGoldenColors},
                                                                   {Motif::Heart, {kRose, kSnow, kLilac}},
                                                                   {Motif::Glow, {kSnow}},
                                                                   {Motif::Bubble, {kSnow, kSky}}}};
    // As long as one segment, so that the air of neighbouring segments joins without a gap.
    return Drifting(kinds[world].first, {44, 8, GameController::kSegmentInterval}, 9, 0.55f,
                    kinds[world].second);
}

void BuildSegment(SceneNode& root, int world, int variant) {
    // Added without setting canBeDestroyed; the starting track sets it afterwards through
    // ExpireBehindRunner.
    root.Add<groundDestroyer>();
    kit::Place(AddStretch(&root, world, variant), kUp * kRoadHeight, 0, kTrackScale);
    kit::AddEffect(*kit::AddNode(&root, "Air", kUp * 7.0f), {AirOf(world)});
}

/// For the lists whose last entry is never drawn.
GameController::Templates LoadWithSpare(const std::string& folder) {
    GameController::Templates list = Resources::LoadAll<NodeTemplate>(folder);
    // Repeats the first entry as the spare, so that each real one can be drawn: A, B becomes A, B,
    // A. The folder must not be empty, as there would be no front to copy.
    list.push_back(list.front());
    return list;
}

}  // namespace

void RegisterTrack() {
    for (int world = 0; world < kWorldCount; ++world) {
        for (int variant = 0; variant < kStretchesPerWorld; ++variant) {
            // Captured by value, since the loop's variables are gone by the time a template is
            // built later.
            Resources::RegisterTemplate(fmt::format("{}/Segment{}", SegmentFolder(world), variant + 1),
                                        [=](SceneNode& root) { BuildSegment(root, world, variant); });
        }
    }
    RegisterGroups();
    RegisterPickups();
    RegisterDebris();
}

void StockTrack(GameController& game, int firstWorld) {
    // Slot 0 gets the first world and the rest follow in order, wrapping around: with six worlds
    // and a first world of 4, the slots hold 4, 5, 0, 1, 2 and 3.
    for (int i = 0; i < kWorldCount; ++i)
        game.World[i] = LoadWithSpare(SegmentFolder((firstWorld + i) % kWorldCount));
    game.powerUps = Resources::LoadAll<NodeTemplate>("Runner/PowerUps");
    game.coins = Resources::LoadAll<NodeTemplate>("Runner/CoinRows");
    game.coins_FlyMode = LoadWithSpare("Runner/FlightRows");
    game.shuriken = Resources::Load<NodeTemplate>("Runner/ThrowingStar");
    game.brokenBarrel = Resources::Load<NodeTemplate>("Runner/BrokenBarrel");
    game.brokenPot = Resources::Load<NodeTemplate>("Runner/BrokenPot");
}

SceneNode* AddStartingTrack(SceneNode* parent, int world) {
    SceneNode* first = kit::AddNode(parent, "StartingWorldGroup");
    // Five segments: the three behind the origin go under the returned node, so that the caller
    // can handle them together, and those at 0 and 1 go straight under the parent.
    for (int index = -3; index <= 1; ++index) {
        SceneNode* segment =
            kit::AddNode(index < 0 ? first : parent, "Segment",
                         kForward * (GameController::kSegmentInterval * static_cast<float>(index)));
        // The + 3 keeps the variant from going negative, as the remainder of a negative index
        // would.
        BuildSegment(*segment, world, (index + 3) % kStretchesPerWorld);
        ExpireBehindRunner(*segment);
    }
    return first;
}

void ExpireBehindRunner(SceneNode& node) {
    // A segment already has this component from BuildSegment, so it is reused there; other nodes
    // get a new one.
    node.GetOrAdd<groundDestroyer>()->canBeDestroyed = true;
}

}  // namespace fw::content::runner
