#pragma once

#include "ponies/Player.h"

namespace fw {

/// A pony of the carousel. It hovers, and cheers when it is chosen.
class SelectPlayer : public Player {
public:
    static SelectPlayer* Replace(int key, SceneNode* placeholder) {
        return Player::Replace<SelectPlayer>(key, placeholder);
    }

    void TouchMe();

protected:
    void SuperStart() override;

private:
    void Hover();
};

}  // namespace fw
