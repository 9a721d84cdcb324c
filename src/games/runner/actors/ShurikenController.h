#pragma once

#include "engine/scene/Component.h"

namespace fw {

class NodeTemplate;

/// The thrown star: it breaks the first barrel or pot in its way and bursts on an obstacle. Its node needs a
/// collider on a kinematic body.
class ShurikenController : public Component {
public:
    /// Units a second.
    float speed = 0;
    Vector3 rayOffset;
    Ref<NodeTemplate> particalEffect;

    void HandleCollisionEnter(const Contact& contact) override;
    void HandleVisibility(bool visible) override;

private:
    void Start() override;
    void Update() override;
    void checkCollisionWithRay();
    void OnTriggerEnterWithRay(const Collider& incoming);
};

}  // namespace fw
