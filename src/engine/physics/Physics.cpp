/*
 * Holds the rules for which colliders may meet and runs one physics step. CanMeet combines the
 * layer table with the ignored pairs, and a change to either makes the simulation forget its
 * contacts. Step simulates before it reports, so the notices describe where things ended up.
 */
#include "engine/physics/Physics.h"

#include <array>
#include <set>

#include "engine/physics/Contacts.h"
#include "engine/physics/Pairs.h"
#include "engine/physics/Simulation.h"
#include "engine/scene/SceneNode.h"

namespace fw {
namespace {

/// For each layer, those that it passes through.
std::array<LayerMask, 32> gLayersPassed{};
std::set<PairKey> gIgnoredPairs;

}  // namespace

bool CanMeet(const Collider& first, const Collider& second) {
    return !first.Node()->IsInInterface() && !second.Node()->IsInInterface() &&
           Physics::LayersCollide(first.Node()->Layer(), second.Node()->Layer()) &&
           !gIgnoredPairs.contains(KeyOf(first, second));
}

void Physics::SetLayersCollide(int first, int second, bool collide) {
    // Both directions are written to keep the table symmetric: parting 3 and 5 sets bit 5 in entry
    // 3 and bit 3 in entry 5. Layers outside 0 to 31 make at() throw.
    for (const auto& [layer, other] : {std::pair(first, second), std::pair(second, first)}) {
        LayerMask& passed = gLayersPassed.at(layer);
        passed = collide ? passed & ~MaskOf(other) : passed | MaskOf(other);
    }
    Simulation::ForgetContacts();
}

bool Physics::LayersCollide(int first, int second) {
    return !(gLayersPassed.at(first) & MaskOf(second));
}

void Physics::IgnorePair(Collider& first, Collider& second, bool ignore) {
    // Pairs with a destroyed member are dropped on each call, so the set does not fill up with
    // dead ids.
    std::erase_if(gIgnoredPairs, [](const PairKey& key) {
        return !detail::Resolve(key.first) || !detail::Resolve(key.second);
    });
    if (ignore) {
        gIgnoredPairs.insert(KeyOf(first, second));
    } else {
        gIgnoredPairs.erase(KeyOf(first, second));
    }
    Simulation::ForgetContacts();
}

void Physics::Step(float seconds) {
    Simulation::Step(seconds);
    Contacts::Report();
}

void Physics::Shutdown() {
    Simulation::Clear();
    Contacts::Clear();
    // Empty masks mean that all layers collide again.
    gLayersPassed = {};
    gIgnoredPairs.clear();
}

}  // namespace fw
