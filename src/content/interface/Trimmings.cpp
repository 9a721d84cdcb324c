/*
 * Supplies shared pieces of the interface screens: backdrop, clouds, stars, pony medals and touch
 * areas. The helpers add nodes below the given parent and leave later changes to Drift, Pulse or a
 * small component, so that callers have nothing to update.
 */
#include "content/interface/Trimmings.h"

#include "content/kit/Motions.h"
#include "content/ponies/Ponies.h"
#include "core/progress/GameManager.h"
#include "engine/math/Random.h"
#include "engine/ui/ScreenAnchor.h"
#include "toolkit/touch/DragObject.h"

namespace fw::content {

using namespace kit;

namespace {

/// Keeps the sprite on its node showing the selected pony.
class SelectedPortrait : public Component {
    // Runs the check at once, so that a node that is switched on does not wait for the next
    // LateUpdate.
    void OnEnable() override { LateUpdate(); }
    void LateUpdate() override {
        const int key = GameManager::Instance().SelectPlayerKey();
        // The exchange stores the new key and yields the old one, so the sprite is set only on a
        // change. As the field starts at 0, key 0 at first leaves the sprite as it was.
        if (std::exchange(mShownKey, key) != key)
            Node()->Get<Sprite>()->SetSpriteName(PonyPortraitSprite(key));
    }

    int mShownKey = 0;
};

}  // namespace

std::string LogoSprite() {
    return Words("LogoEnglish", "LogoChinese");
}

std::string TableText(int id) {
    return GameManager::Instance().GetString(id);
}

Sprite* AddSkyBackdrop(SceneNode* parent, std::string name) {
    Sprite* sky = AddPicture(parent, std::move(name), "MorningSky");
    sky->Node()->Add<ScreenFit>();
    return sky;
}

void AddDriftingClouds(SceneNode* parent) {
    constexpr float kOutOfSight = 1100;
    // x, y and width.
    for (const Vector3& cloud : {Vector3(-740, 150, 170), Vector3(-470, 270, 210), Vector3(-130, 315, 120),
                                 Vector3(400, 280, 160), Vector3(590, 160, 220), Vector3(860, 290, 150)}) {
        // Speed grows with width, so that big clouds seem nearer: the one 210 wide moves about 23
        // units a second to the left.
        Drift(AddIcon(parent, "Cloud", Vector2(cloud), cloud.z)->Node(), -cloud.z / 9, -kOutOfSight,
              kOutOfSight);
    }
}

void AddTwinkles(SceneNode* parent, const Vector2& at, const Vector2& area, int count, const Color& color) {
    // The same count gives the same stars at each call.
    RandomStream chance(static_cast<std::uint32_t>(count));
    for (int i = 0; i < count; ++i) {
        // Each star has its own column, so they do not bunch up: a count of 4 gives 0.125, 0.375,
        // 0.625 and 0.875.
        const float across = (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
        const Vector2 place = at + area * Vector2(across - 0.5f, chance.Range(-0.5f, 0.5f));
        Sprite* star = AddIcon(parent, "Sparkle", place, 32);
        star->SetTint(color);
        // Must come before Pulse, which swells about the scale it finds.
        star->Node()->SetLocalScale(Vector3(chance.Range(0.5f, 0.9f)));
        const float seconds = chance.Range(1.2f, 2.0f);
        Pulse(star->Node(), 0.5f, seconds, chance.Range(0.0f, 1.0f));
    }
}

Sprite* AddPonyMedal(SceneNode* parent, std::string iconName, const Vector2& at, float diameter,
                     MedalFace face) {
    SceneNode* medal = AddPicture(parent, "Medal", CandySkin(Vector2(diameter), kSky), at)->Node();
    const Vector2 middle(0, diameter * 0.03f);
    Sprite* emblem = AddPicture(medal, "Emblem", "IconPony", middle, Vector2(diameter * 0.88f));
    if (face == MedalFace::SelectedPony) emblem->Node()->Add<SelectedPortrait>();
    return AddPicture(medal, std::move(iconName), "", middle, Vector2(diameter * 0.78f));
}

DragObject* MakeTouchable(SceneNode* node) {
    auto* touchable = node->Add<DragObject>();
    touchable->CanDragMove = false;
    touchable->NoTouchEffect = true;
    touchable->TouchIncreaseZorder = 0;
    return touchable;
}

DragObject* AddTouchBoard(SceneNode* parent, std::string name) {
    return MakeTouchable(AddTouchArea(parent, std::move(name), {}, kBeyondScreen)->Node());
}

}  // namespace fw::content
