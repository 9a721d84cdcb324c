#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace fw {

class Texture;

/// Shows three, two, one and go on its node's renderer, a step at each message "tweenPunch", and starts play
/// as it goes.
class CountDown : public Component {
public:
    std::vector<Ref<Texture>> CountDownTextures;
    Handle<SceneNode> hudParent;

    void tweenPunch();
    void HandleMessage(const Message& message) override;

private:
    void Start() override { tweenPunch(); }
    void OnDisable() override;

    std::size_t i = 0;
};

}  // namespace fw
