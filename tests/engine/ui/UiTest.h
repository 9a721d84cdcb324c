#pragma once

#include "engine/physics/Collider.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRoot.h"
#include "tests/support/EngineTest.h"

namespace fw {

/// An interface at the place where the game keeps it.
class UiTest : public EngineTest {
protected:
    UiTest() { mRoot->SetLocalPosition({90, 90, 0}); }

    static Vector2 Pixel(const Vector2& units) {
        return Screen::Size() / 2.0f + units / UiRoot::UnitsPerPixel();
    }

    /// A plain, touchable square.
    static Sprite* AddTile(SceneNode* parent, const Vector2& place = {}, int depth = 0,
                           Color color = kWhite) {
        Sprite* tile = Sprite::Create(parent, "White", depth);
        tile->Node()->SetLocalPosition({place, 0});
        tile->AddFollowingCollider();
        tile->SetSize({100, 100});
        tile->SetTint(color);
        return tile;
    }

    static Panel* AddPanel(SceneNode* parent, int depth) {
        Panel* panel = SceneNode::Create("Panel", parent)->Add<Panel>();
        panel->SetDepth(depth);
        return panel;
    }

    SceneNode* mRoot = UiRoot::Create()->Node();
};

}  // namespace fw
