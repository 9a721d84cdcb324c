/*
 * Builds the scene behind the menus: three ponies that run on the spot towards the camera while
 * the road slides away beneath them. The camera, the road and the racers are all put under one
 * node, which is returned, so the caller can handle the set as a whole. The road's speed is that
 * of the running clip, which keeps the hooves from slipping.
 */
#include "content/kit/Daylight.h"
#include "content/kit/Models.h"
#include "content/kit/Motions.h"
#include "content/kit/Scenery.h"
#include "content/kit/Sparkles.h"
#include "content/ponies/Ponies.h"
#include "content/ponies/clips/Clips.h"
#include "content/ponies/clips/Motions.h"
#include "content/runner/menus/Sets.h"
#include "content/runner/worlds/Stretch.h"
#include "content/runner/worlds/Worlds.h"
#include "engine/animation/ClipPlayer.h"

namespace fw::content::menus {

using namespace kit;

namespace {

constexpr int kCountryLane = 0;
constexpr float kCameraBack = 2.95f;

struct Racer {
    int Key;
    Vector3 Place;
    /// From 0 to 1; keeps the three out of step.
    float Phase;
};

void AddRacer(SceneNode* lane, const Racer& racer) {
    // Tipped over, so that bobbing gains and loses ground along the road.
    SceneNode* track = AddNode(lane, "Racer", racer.Place, {90, 0, 0});
    // The turn back by 90 degrees sets the pony upright again, while the bob still follows the
    // tipped parent and so moves along the road.
    SceneNode* surge = Bob(AddNode(track, "Surge", kZero, {-90, 0, 0}), 0.22f, 5, racer.Phase);
    SceneNode* pony = Place(AddPonyModel(surge, racer.Key), kZero, 180);
    auto* clips = pony->Get<ClipPlayer>();
    clips->Play(pony::kRunClip);
    // The same phase that shifts the surge also starts each clip at a different moment, so the
    // legs do not move in step.
    clips->State(pony::kRunClip)->SetTime(racer.Phase);

    ParticleSettings stars = Rising(Motif::Twinkle, 0.35f, 0.7f, 5, 0.16f, kGoldenColors);
    AddEffect(*AddNode(surge, "Stardust", {0, 0.1f, 0.5f}), {stars});
}

}  // namespace

SceneNode* AddLane() {
    SceneNode* lane = SceneNode::Create("Lane");
    AddWorldCamera({1.65f, 1.05f, -kCameraBack}, {0, 0.84f, 0}, 42)->Node()->SetParent(lane);

    // The ponies run on the spot, while the road slides away along this node's x.
    SceneNode* road = AddNode(lane, "Road", kZero, {0, -90, 0});
    const float length = runner::Stretch::Length();
    // A piece that comes back to the start is centred here. Its far edge is then at -2.95 - 1 =
    // -3.95, a unit behind the camera, so its return is not seen.
    const float first = -kCameraBack - 1 - length / 2;
    // One piece more than the world has, so the last repeats the first.
    const int count = runner::kStretchesPerWorld + 1;
    for (int i = 0; i < count; ++i) {
        SceneNode* piece =
            AddNode(road, "Stretch", {first + length * (static_cast<float>(i) + 0.3f), 0, 0}, {0, 90, 0});
        runner::AddStretch(piece, kCountryLane, i % runner::kStretchesPerWorld);
        // The pieces lie one length apart on a path of count lengths, so a piece that wraps around
        // closes up behind the others without a gap.
        Drift(piece, pony::motion::kRun.Speed(), first, first + length * count);
    }

    for (const Racer& racer : {Racer{1001, {0, 0, 0}, 0}, Racer{1005, {-1.3f, 0, 0.05f}, 0.33f},
                               Racer{1004, {0.75f, 0, 1.15f}, 0.7f}})
        AddRacer(lane, racer);
    return lane;
}

}  // namespace fw::content::menus
