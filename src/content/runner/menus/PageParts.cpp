/*
 * Supplies the frames, buttons and small behaviours that the menu pages share. Two private
 * components do the moving parts: one calls a stored action late in each frame, the other replays
 * a short spring whenever its node is enabled.
 */
#include "content/runner/menus/PageParts.h"

#include "engine/tween/Tween.h"

namespace fw::content::menus {
namespace {

using namespace kit;

constexpr float kPageDrop = 38;

class Refresher : public Component {
public:
    Action Refresh;

private:
    // Calls the action without a check, so it must be set before the first frame ends; KeepFresh
    // sets it as it adds the component.
    void LateUpdate() override { Refresh(); }
};

class SpringUp : public Component {
    void OnEnable() override {
        // A node hidden and shown again in mid-spring would otherwise have two tweens pulling at
        // its scale. Unscaled time lets the spring play while the game's time stands still.
        Tweens::Kill(Node());
        Node()->SetLocalScale(Vector3(0.8f));
        Tweens::Scale(Node(), kOne, 0.28f).SetEase(Ease::OutBack).SetUnscaled();
    }
};

}  // namespace

void KeepFresh(SceneNode* node, Action refresh) {
    node->Add<Refresher>()->Refresh = std::move(refresh);
}

SceneNode* PopIn(SceneNode* node) {
    node->Add<SpringUp>();
    return node;
}

SceneNode* AddQuestion(SceneNode* panel, const Vector2& size, std::string title, const Color& color) {
    SceneNode* page = PopIn(AddPopupFrame(*panel, size, std::move(title), color, kMenuDepth));
    page->SetLocalPosition({0, -kPageDrop, 0});
    return page;
}

SceneNode* AddPage(SceneNode* panel, const Vector2& size, std::string title, const Color& color) {
    SceneNode* page = AddQuestion(panel, size, std::move(title), color);
    // The dimming layer is a direct child of the panel named "mask", made along with the popup
    // frame; a page only hides it.
    panel->FindChild("mask")->SetActive(false);
    return page;
}

Button* AddBackButton(SceneNode* panel, std::string name) {
    return AddRoundButton(AddAnchor(panel, "TopLeft", Side::TopLeft), std::move(name), "IconBack", kTangerine,
                          {kCornerInset, -kCornerInset});
}

void AddAnswers(SceneNode* page, std::string no, std::string yes, float y) {
    AddPillButton(page, std::move(no), "IconClose", "", kCherry, {-120, y}, {200, kButtonSize});
    AddPillButton(page, std::move(yes), "IconTick", "", kLeaf, {120, y}, {200, kButtonSize});
}

Sprite* AddRoundel(SceneNode* parent, const std::string& pictogram, const Vector2& at, float diameter,
                   const Color& color) {
    SceneNode* roundel = AddPicture(parent, "Roundel", RosetteSkin(diameter, color), at)->Node();
    return AddPicture(roundel, "Picture", pictogram, {0, diameter * 0.02f}, Vector2(diameter * 0.76f));
}

}  // namespace fw::content::menus
