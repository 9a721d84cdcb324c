/*
 * Steps the free rigid bodies through a Bullet world that lasts from step to step. Each step picks
 * the bodies, adds the solids within their reach, and carries over the Bullet objects that still
 * fit, so that only what is new or altered is rebuilt. If anything came, went or moved by its
 * node, all moving bodies are woken before Bullet runs. Friction, bounce and the choice of who
 * meets whom come from the colliders, through callbacks that Bullet calls during the step.
 */
#include "engine/physics/Simulation.h"

#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include <map>

#include "engine/physics/BulletBody.h"
#include "engine/physics/Hulls.h"
#include "engine/physics/Pairs.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneNode.h"

namespace fw {
namespace {

/// Solids within this distance of where a body can get in a step are put into Bullet's world.
constexpr float kNeighbourhood = 1;
/// Slower than this, in units a second, two surfaces grip rather than slide.
constexpr float kGrippingSpeed = 0.05f;

// Relies on the shape's user pointer having been set to its collider.
const Collider& ColliderOf(const btCollisionShape* shape) {
    return *static_cast<const Collider*>(shape->getUserPointer());
}

ContactMaterial MaterialOf(const btCollisionObjectWrapper* part) {
    // Ends only at a shape with a user pointer, so some shape up the chain must carry one.
    while (!part->getCollisionShape()->getUserPointer())
        part = part->m_parent;  // From a triangle to its mesh.
    const Ref<ContactMaterial>& material = ColliderOf(part->getCollisionShape()).Material();
    return material ? *material : ContactMaterial{};
}

// For 0.2 and 0.6, Minimum gives 0.2, Multiply 0.12, Maximum 0.6 and Average 0.4.
float Combined(float first, float second, Combine rule) {
    switch (rule) {
        case Combine::Minimum: return std::min(first, second);
        case Combine::Multiply: return first * second;
        case Combine::Maximum: return std::max(first, second);
        case Combine::Average: break;
    }
    return (first + second) / 2;
}

// Includes the speed that spin adds at the point. The object must be a rigid body, as upcast gives
// null for others.
btVector3 VelocityAt(const btCollisionObjectWrapper* part, const btVector3& point) {
    const btRigidBody* body = btRigidBody::upcast(part->getCollisionObject());
    return body->getVelocityInLocalPoint(point - body->getCenterOfMassPosition());
}

bool ApplyMaterials(btManifoldPoint& point, const btCollisionObjectWrapper* firstPart, int, int,
                    const btCollisionObjectWrapper* secondPart, int, int) {
    const ContactMaterial first = MaterialOf(firstPart);
    const ContactMaterial second = MaterialOf(secondPart);
    const btVector3& place = point.getPositionWorldOnB();
    const bool grips = VelocityAt(firstPart, place).distance(VelocityAt(secondPart, place)) < kGrippingSpeed;
    const auto friction = grips ? &ContactMaterial::StaticFriction : &ContactMaterial::SlidingFriction;
    // Where the two materials name different rules, the one with the greater enum value wins, so
    // the order of the colliders does not matter.
    point.m_combinedFriction =
        Combined(first.*friction, second.*friction, std::max(first.FrictionCombine, second.FrictionCombine));
    point.m_combinedRestitution =
        Combined(first.Bounciness, second.Bounciness, std::max(first.BounceCombine, second.BounceCombine));
    return true;
}

class World {
public:
    World() {
        // These callbacks are Bullet's globals, not the world's own, so they outlast this object
        // and must not capture it.
        gContactAddedCallback = ApplyMaterials;
        gCompoundChildShapePairCallback = [](const btCollisionShape* first, const btCollisionShape* second) {
            // Asked about a whole compound, the answer waits for its children.
            return first->isCompound() || second->isCompound() ||
                   CanMeet(ColliderOf(first), ColliderOf(second));
        };
        gCompoundCompoundChildShapePairCallback = gCompoundChildShapePairCallback;
        mWorld.setForceUpdateAllAabbs(false);
    }

    void Step(const std::vector<RigidBody*>& bodies, float seconds) {
        // Starts with no entries. Keep moves back those still wanted, and what stays in `stale`
        // has gone or no longer fits.
        Entries stale = std::exchange(mEntries, {});
        mChanged = false;
        std::vector<BulletBody*> moving;
        std::vector<Bounds> reaches;
        for (RigidBody* body : bodies) {
            std::vector<Collider*> solids = body->Colliders();
            std::erase_if(solids, [](const Collider* collider) { return collider->IsTrigger(); });
            // The pointer stays good while entries move between the maps, as each body has its own
            // allocation.
            moving.push_back(&Keep(stale, *body, body, solids));
            for (const Collider* solid : solids)
                reaches.push_back(
                    Grown(solid->WorldBounds(), kNeighbourhood + glm::length(body->Velocity()) * seconds));
        }
        // At speed 30 and a step of 0.02 s, a body's solids reach 1 + 0.6 = 1.6 units beyond their
        // bounds. Solids of free bodies are skipped below, since they are already in as part of
        // their body.
        for (Collider* collider : Collider::AllRunning()) {
            if (collider->IsTrigger() || collider->Node()->IsInInterface()) continue;
            const Bounds& bounds = collider->WorldBounds();
            if (std::ranges::none_of(reaches, [&](const Bounds& reach) { return reach.Intersects(bounds); }))
                continue;
            const RigidBody* body = collider->Body();
            if (!body || !body->IsFree()) Keep(stale, *collider, nullptr, {collider});
        }
        mChanged |= !stale.empty();
        // Destroys the leftovers now rather than at the end of the function, so that they are gone
        // before the world steps.
        stale.clear();

        for (BulletBody* body : moving) {
            if (mChanged) body->Wake();  // What it rested on may have gone.
            body->BeforeStep(seconds);
        }
        // With no substeps allowed, Bullet takes one step of exactly this length instead of
        // cutting the time into fixed ones.
        mWorld.stepSimulation(seconds, 0);
        for (BulletBody* body : moving) body->AfterStep();
    }

    void ForgetBodies() { mEntries.clear(); }

private:
    /// By the id of the rigid body or of the obstructing collider.
    using Entries = std::map<ObjectId, std::unique_ptr<BulletBody>>;

    /// Carries the owner's entry over from the last step if it still fits, or else makes a new one.
    BulletBody& Keep(Entries& stale, const Component& owner, RigidBody* body,
                     const std::vector<Collider*>& solids) {
        const auto found = stale.find(owner.Id());
        if (found != stale.end() && found->second->Matches(solids)) {
            // FollowNode runs even if mChanged is already true, as `|=` does not short-circuit.
            mChanged |= found->second->FollowNode();
            return *mEntries.insert(stale.extract(found)).position->second;
        }
        mChanged = true;
        return *(mEntries[owner.Id()] = std::make_unique<BulletBody>(mWorld, *owner.Node(), body, solids));
    }

    // Members are destroyed from the last to the first: the entries before the world they were
    // made with, and the world before the parts it points to.
    btDefaultCollisionConfiguration mConfiguration;
    btCollisionDispatcher mDispatcher{&mConfiguration};
    btDbvtBroadphase mBroadphase;
    btSequentialImpulseConstraintSolver mSolver;
    btDiscreteDynamicsWorld mWorld{&mDispatcher, &mBroadphase, &mSolver, &mConfiguration};
    Entries mEntries;
    bool mChanged = false;
};

std::unique_ptr<World> gWorld;

}  // namespace

void Simulation::Step(float seconds) {
    std::vector<RigidBody*> bodies;
    for (RigidBody* body : RigidBody::AllRunning()) {
        if (body->IsFree() && !body->Node()->IsInInterface()) bodies.push_back(body);
    }
    // Without free bodies the whole world is dropped, and a later step builds it anew.
    if (bodies.empty()) return Clear();
    if (!gWorld) gWorld = std::make_unique<World>();
    gWorld->Step(bodies, seconds);
}

void Simulation::ForgetContacts() {
    // With no entries to carry over, the next step makes every body again and wakes the moving
    // ones.
    if (gWorld) gWorld->ForgetBodies();
}

void Simulation::Clear() {
    gWorld.reset();
}

}  // namespace fw
