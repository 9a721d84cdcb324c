// The ring of small games, and the hint that leads a new player to it.

#include "content/hub/HubInterface.h"
#include "content/interface/WorldCover.h"
#include "content/kit/Layout.h"
#include "content/kit/Models.h"
#include "content/kit/Motions.h"
#include "content/kit/Shapes.h"
#include "content/ponies/Ponies.h"
#include "core/progress/GameManager.h"
#include "core/widgets/WidgetTweens.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Tweeners.h"
#include "ponies/ring/GameEnterBox.h"
#include "toolkit/touch/DragObject.h"

namespace fw::content {
namespace {

using namespace kit;

/// Over the game menu and the info box, and under every popup.
constexpr int kRingDepth = kMenuDepth + 20;
constexpr int kHintDepth = kRingDepth + 10;
constexpr float kIconSize = 170;

/// Fades its widget in each time it appears.
class Misting : public Component {
    void OnEnable() override {
        auto* mist = Node()->Get<Widget>();
        // Not from nothing, since what cannot be seen takes no touch.
        mist->SetAlpha(0.05f);
        Tweens::Kill(mist);
        Tweens::Fade(mist, 0.52f, 0.5f);
    }
};

/// Keeps the wheel as wide as the circle of icons that hang on it. The wheel covers the pony who was called,
/// so her face takes the place of the picture on its hub.
class Unfolding : public Component {
public:
    Handle<SceneNode> Icons;
    Handle<SceneNode> Cover;
    Handle<SceneNode> Picture;
    Handle<Sprite> Face;

private:
    void LateUpdate() override {
        const SceneNode* icon = Icons->Child(0);
        const float reach = icon ? std::max(icon->LocalPosition().x, 0.0f) : 0;
        const float spread = reach / GameEnterBox::kRadius;
        Node()->SetLocalScale(Vector3(spread));
        Cover->SetActive(spread > 0);
        Picture->SetLocalScale(Vector3(Clamp01(1 - 2 * spread)));
        Face->Node()->SetLocalScale(Vector3(std::max(2 * spread - 1, 0.0f)));
        if (spread > 0) Face->SetSpriteName(PonyPortraitSprite(GameManager::Instance().SelectPlayerKey()));
    }
};

/// On a layer of its own, so that the hint's halo passes behind it.
void AddCaption(SceneNode* parent, std::string name, std::string text, float y) {
    SceneNode* layer = AddLayer(parent, "Caption", kHintDepth + 1);
    AddLabel(layer, std::move(name), std::move(text), {0, y}, {200, 38}, 27)->MaxLines = 1;
}

void BuildRing(SceneNode& root) {
    SceneNode* layer = AddLayer(&root, "Layer", kRingDepth);

    // Large enough to cover the screen from its corner and from its middle.
    Sprite* mask = AddPicture(layer, "EventMask", "White", {}, Vector2(6000, 2000));
    mask->SetTint(Lighter(kCream, 0.4f));
    mask->Node()->Add<Misting>();
    mask->AddFollowingCollider();
    mask->Node()->Add<DragObject>()->CanDragMove = false;
    mask->Node()->Get<DragObject>()->TouchIncreaseZorder = 0;

    SceneNode* wheel = AddPicture(layer, "Wheel", "GameWheel")->Node();
    auto* unfolding = wheel->Add<Unfolding>();
    unfolding->Cover = AddGroup(wheel, "InnerSquare");
    CoverWorld(unfolding->Cover.Get(), Vector2(330));
    unfolding->Icons = AddGroup(layer, "Root");
    Button* button = AddRoundButton(layer, "Background", "", kRose, {}, 148);
    button->Sound.clear();
    unfolding->Picture = Sway(AddIcon(button->Node(), "IconGames", {0, 12}, 104)->Node(), 5, 2.4f);
    unfolding->Face = AddPicture(button->Node(), "Face", "", {0, 14}, Vector2(128));
    Sway(unfolding->Face->Node(), 5, 2.4f);
    AddCaption(button->Node(), "Label", Words("Games", "游戏"), -62);
}

void BuildGameIcon(SceneNode& root) {
    // The picture comes first, as the one that the button shows, but is drawn over its rosette.
    AddPicture(&root, "Icon", "", {}, Vector2(kIconSize))->SetDepth(1);
    AddPicture(&root, "Icon_Gray", "GameLocked")->SetDepth(2);

    auto* spin = AddPicture(&root, "Icon_Bg", "GameRosette")->Node()->Add<RotationTweener>();
    spin->To = {0, 0, -360};
    spin->Duration = 4;
    spin->Repeat = Tweener::Style::Loop;
    spin->SetEnabled(false);

    AddCaption(&root, "LabelName", "", -90);

    auto* face = root.Add<Widget>();
    face->SetSize(Vector2(kIconSize));
    MakeButton(face);
}

/// A band of light that fades out on both sides.
Shape Halo(float radius, float width) {
    MeshData band =
        Surface(40, 2, [=](float u, float v) {
            return Vector3(std::sin(u * kTau), std::cos(u * kTau), 0) * (radius + (v - 0.5f) * width);
        }).Data();
    for (std::size_t i = 0; i < band.Positions.size(); ++i) {
        const bool isMiddle = std::abs(glm::length(band.Positions[i]) - radius) < width / 4;
        band.Colors[i] = isMiddle ? Lighter(kButter, 0.6f) : kGold.WithAlpha(0);
    }
    return Shape(std::move(band));
}

void BuildHint(SceneNode& root) {
    root.Add<Panel>()->SetDepth(kHintDepth);
    SceneNode* circle = AddGroup(&root, "Circle");
    Pulse(AddShape(circle, "Quad", Halo(86, 26), "Unlit/Transparent"), 0.06f, 1.2f);

    // From above, as all that it points at lies low on the screen.
    SceneNode* pointer = AddLayer(circle, "Pointer", kHintDepth + 1);
    Sprite* hand = AddIcon(pointer, "IconHand", {0, 122}, 118);
    hand->Node()->SetLocalEuler({0, 0, 180});
    Bob(hand->Node(), 14, 1.2f);

    AddIcon(AddGroup(&root, "Finger"), "IconHand", {8, -50}, 118);
}

}  // namespace

void RegisterGameRing() {
    Resources::RegisterTemplate("UI/Game/NodeTemplates/Main/GameEnterBox", BuildRing);
    Resources::RegisterTemplate("UI/Game/NodeTemplates/Main/GameIconTemplate", BuildGameIcon);
    Resources::RegisterTemplate("Entities/Other/NodeTemplate/UIGuide", BuildHint);
}

}  // namespace fw::content
