#pragma once

#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Mesh.h"
#include "tests/support/EngineTest.h"

namespace fw {

/// Writes down the notices of its node, such as "enter Coin".
class ContactLog : public Component {
public:
    void HandleTriggerEnter(Collider& other) override { Note("enter ", other); }
    void HandleTriggerStay(Collider&) override { ++Stays; }
    void HandleTriggerExit(Collider& other) override { Note("exit ", other); }
    void HandleCollisionEnter(const Contact& contact) override { Note("touch ", *contact.Other); }
    void HandleCollisionExit(const Contact& contact) override { Note("leave ", *contact.Other); }
    void HandleControllerHit(const Contact& contact) override {
        Hits[contact.Other->Node()->Name()] = contact.Normal;
    }

    std::vector<std::string> Lines;
    int Stays = 0;
    /// The last normal of each collider that the character ran into.
    std::map<std::string, Vector3> Hits;
    std::function<void(Collider&)> Reaction;

private:
    void Note(const std::string& what, Collider& other) {
        Lines.push_back(what + other.Node()->Name());
        if (Reaction) Reaction(other);
    }
};

class PhysicsTest : public EngineTest {
protected:
    using Lines = std::vector<std::string>;

    template <class Shape>
    static Shape* Place(std::string name, const Vector3& position, const Vector3& scale = kOne) {
        SceneNode* node = SceneNode::Create(std::move(name));
        node->SetLocalTransform(position, kNoRotation, scale);
        return node->Add<Shape>();
    }

    /// Its top is at height 0.
    static BoxCollider* AddFloor() { return Place<BoxCollider>("Floor", {0, -0.5f, 0}, {40, 1, 40}); }

    /// A unit square that faces up, with texture coordinates along x and z.
    static Ref<Mesh> Square() {
        return MakeRef<Mesh>(
            MeshData{.Positions = {{-0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f}},
                     .Uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}},
                     .Indices = {0, 1, 2, 0, 2, 3}});
    }
};

}  // namespace fw
