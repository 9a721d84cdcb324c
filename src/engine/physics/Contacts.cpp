/*
 * Works out by geometry which colliders touch after a step and turns the difference from the step
 * before into notices. Report has FindTouches build a new map of touching pairs, swaps it with the
 * stored one, and sends exits for pairs that are gone before enters and stays for those present.
 * Fast movers are checked along the way they came, which relies on the positions remembered from
 * the previous report. Clear drops both memories and sends no notices.
 */
#include "engine/physics/Contacts.h"

#include <map>

#include "engine/physics/CharacterController.h"
#include "engine/physics/Hulls.h"
#include "engine/physics/Pairs.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneNode.h"

namespace fw {
namespace {

/// Solids this close count as touching: the simulation keeps resting bodies a hair apart.
constexpr float kTouchingDistance = 0.03f;
/// What moves farther in one step has been put there, and has passed through nothing.
constexpr float kLongestSweep = 3;
// Keeps the stride above zero for flat colliders, whose thinnest side would otherwise make the
// division in FindTouch fail.
constexpr float kShortestStride = 0.1f;

/// A collider that looks for contacts.
struct Mover {
    Collider* Shape;
    /// The rigid body or character that it belongs to.
    const Component* Owner;
};

// Touches outlive the step in gTouches, so they hold handles, which TellBoth checks for null
// before it uses them.
struct Touch {
    Handle<Collider> First;
    Handle<Collider> Second;
    bool IsTrigger = false;
    Vector3 Point;
    Vector3 Normal;  ///< Points away from the second.
};

enum class Phase { Enter, Stay, Exit };

std::map<PairKey, Touch> gTouches;
std::map<ObjectId, Vector3> gLastPositions;

// A running rigid body takes precedence over a character above the same node. GatherMovers and
// FindTouches both rely on this one answer, so a collider is never tested against others of its
// own owner.
const Component* OwnerOf(const Collider& collider) {
    if (const RigidBody* body = collider.Body()) return body;
    return collider.Node()->GetInParents<CharacterController>();
}

std::vector<Mover> GatherMovers() {
    std::vector<Mover> movers;
    for (const RigidBody* body : RigidBody::AllRunning()) {
        for (Collider* collider : body->Colliders()) movers.push_back({collider, body});
    }
    for (const CharacterController* character : CharacterController::AllRunning()) {
        // The search below a character can also reach colliders that belong to a rigid body or to
        // another character, so ownership is checked again before one is added.
        for (Collider* collider : character->Node()->GetAllInChildren<Collider>()) {
            if (collider->IsRunning() && OwnerOf(*collider) == character)
                movers.push_back({collider, character});
        }
    }
    return movers;
}

/// Looks at the mover in strides along the way that it has come, `travel`, ending where it is now.
std::optional<Touch> FindTouch(Collider& mover, const Vector3& travel, const Bounds& swept, Collider& other) {
    const bool isTrigger = mover.IsTrigger() || other.IsTrigger();
    // A solid pair needs a rigid body on one side; a character against plain scenery gets no
    // collision notice from here.
    if (!isTrigger && !mover.Body() && !other.Body()) return std::nullopt;

    const Vector3 origin = mover.Node()->Position();
    const Hull hull = HullOf(mover, origin);
    const std::vector<Hull> pieces = PiecesOf(other, origin, swept);
    const Vector3 size = mover.WorldBounds().Size();
    // Half the thinnest side, so that consecutive looks overlap. A cube of side 1 that travelled 2
    // has a stride of 0.5 and gets 5 looks, the first 1.6 back along the way and the last where it
    // is now. Without travel there is just the one look at the present place.
    const float stride = std::max(kShortestStride, std::min({size.x, size.y, size.z}) / 2);
    const int strides = 1 + static_cast<int>(glm::length(travel) / stride);
    for (int left = strides - 1; left >= 0; --left) {
        for (const Hull& piece : pieces) {
            const Gap gap = MeasureGap(hull, -travel * (static_cast<float>(left) / strides), piece);
            if (gap.Distance <= (isTrigger ? 0 : kTouchingDistance))
                return Touch{&mover, &other, isTrigger, origin + gap.Point, gap.Normal};
        }
    }
    return std::nullopt;
}

std::map<PairKey, Touch> FindTouches() {
    const std::vector<Mover> movers = GatherMovers();
    // Emptied here and refilled below for the present movers alone. A collider that returns after
    // an absence has no last position and so counts as not having travelled.
    const auto lastPositions = std::exchange(gLastPositions, {});
    std::map<PairKey, Touch> touches;
    if (movers.empty()) return touches;

    const std::vector<Collider*>& all = Collider::AllRunning();
    std::vector<Bounds> allBounds;
    allBounds.reserve(all.size());
    for (const Collider* collider : all) allBounds.push_back(collider->WorldBounds());

    for (const auto& [mover, owner] : movers) {
        const Vector3 position = gLastPositions[mover->Id()] = mover->Node()->Position();
        const auto last = lastPositions.find(mover->Id());
        Vector3 travel = last == lastPositions.end() ? kZero : position - last->second;
        // Written as a negation so that a length that is not a number also ends up as no travel.
        if (!(glm::length(travel) <= kLongestSweep)) travel = kZero;
        Bounds swept = Grown(mover->WorldBounds(), kTouchingDistance);
        // Joins the box at the present place with the box at the former one: from 5 to 6 after a
        // travel of 2 becomes 3 to 6, plus the margin.
        swept.Include(Bounds{swept.Min - travel, swept.Max - travel});

        for (std::size_t i = 0; i < all.size(); ++i) {
            if (!swept.Intersects(allBounds[i])) continue;
            Collider& other = *all[i];
            const PairKey key = KeyOf(*mover, other);
            // When both sides are movers the pair comes up twice. The second turn is skipped only
            // if the first found a touch, because the other mover has a travel of its own that may
            // reveal one.
            if (OwnerOf(other) == owner || touches.contains(key) || !CanMeet(*mover, other)) continue;
            if (const auto touch = FindTouch(*mover, travel, swept, other)) touches.emplace(key, *touch);
        }
    }
    return touches;
}

void Tell(Collider& listener, const Contact& contact, bool isTrigger, Phase phase) {
    if (!listener.IsAlive()) return;
    const auto notice = [&](Component& component) {
        if (phase == Phase::Stay) {
            component.HandleTriggerStay(*contact.Other);
        } else if (isTrigger) {
            phase == Phase::Enter ? component.HandleTriggerEnter(*contact.Other)
                                  : component.HandleTriggerExit(*contact.Other);
        } else {
            phase == Phase::Enter ? component.HandleCollisionEnter(contact)
                                  : component.HandleCollisionExit(contact);
        }
    };
    // Looked up before any handler runs, since a handler may change what the listener belongs to.
    const RigidBody* body = listener.Body();
    listener.Node()->Notify(notice);
    if (body && body->Node() != listener.Node()) body->Node()->Notify(notice);
}

/// Once begun, a notice reaches both sides, even when the first switches the second off.
void TellBoth(const Touch& touch, Phase phase) {
    Collider* first = touch.First;
    Collider* second = touch.Second;
    if (!first || !second || !first->IsRunning() || !second->IsRunning()) return;
    Tell(*first, {second, touch.Point, touch.Normal}, touch.IsTrigger, phase);
    Tell(*second, {first, touch.Point, -touch.Normal}, touch.IsTrigger, phase);
}

// A pair that turned from solid to trigger, or back, does not count as the same touch: it gets an
// exit of the old kind and an enter of the new.
bool IsAmong(const std::map<PairKey, Touch>& touches, const PairKey& key, const Touch& touch) {
    const auto found = touches.find(key);
    return found != touches.end() && found->second.IsTrigger == touch.IsTrigger;
}

}  // namespace

void Contacts::Report() {
    const auto before = std::exchange(gTouches, FindTouches());
    for (const auto& [key, touch] : before) {
        if (!IsAmong(gTouches, key, touch)) TellBoth(touch, Phase::Exit);
    }
    for (const auto& [key, touch] : gTouches) {
        if (!IsAmong(before, key, touch)) {
            TellBoth(touch, Phase::Enter);
        } else if (touch.IsTrigger) {
            TellBoth(touch, Phase::Stay);
        }
    }
}

void Contacts::Clear() {
    gTouches.clear();
    gLastPositions.clear();
}

}  // namespace fw
