#include "content/interface/Interface.h"
#include "content/interface/Trimmings.h"
#include "content/kit/Models.h"
#include "content/kit/Sparkles.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Panel.h"
#include "ponies/Player.h"
#include "toolkit/popups/DialogBox.h"
#include "toolkit/touch/DragObject.h"

namespace fw::content {
namespace {

using namespace kit;

/// Above the layer with which a popup swallows touches.
constexpr int kSkipDepth = 1000;
constexpr float kBandMiddle = 92;
/// World units in one unit of the tips bubble's widgets.
constexpr float kTipsScale = 0.004f;

/// Stands for the selected pony, which is built only while it shows: most scenes never speak, and the
/// pony and its outfit may change between two messages.
class Messenger : public Entity {
public:
    using Entity::PlayAnimation;
    void PlayAnimation(std::string_view name, WrapMode, float, float) override { mClip = name; }

private:
    void OnTick() override {
        if (std::exchange(mHasCalled, true)) return;
        mPony = Player::Create(Node());
        if (!mPony) return;
        mPony->Node()->SetName("MessengerPony");
        mPony->PlayAnimation(mClip, WrapMode::Loop, 0, kDefaultCompletion);
    }
    void OnDisable() override {
        if (mPony) mPony->Node()->Destroy();
        mHasCalled = false;
    }

    std::string mClip;
    Handle<Player> mPony;
    bool mHasCalled = false;
};

void BuildDialogBox(SceneNode& root) {
    SceneNode* content = AddPopupLayers(root, kDialogDepth);
    auto* dialog = root.Add<DialogBox>();
    dialog->MaskSprite = root.FindChild("mask")->Get<Sprite>();
    // Softer than a popup's, as a story goes on behind it.
    dialog->MaskSprite->SetTint(kLilac);
    dialog->Mask = AddTouchBoard(&root, "Skip");
    dialog->Mask->Node()->Get<Widget>()->SetDepth(kSkipDepth);

    dialog->Background = AddPicture(content, "Background", "DialogBand", {-40, kBandMiddle});
    dialog->Background->SetPivot(Side::Left);

    // The paper hangs under the text, so that the two fade as one.
    SceneNode* middle = AddAnchor(content, "Middle", Side::Bottom, {112, kBandMiddle});
    dialog->Label = AddText(middle, "Label", "", {12, 2}, {620, 108}, 38);
    dialog->Label->SetDepth(2);
    AddPicture(dialog->Label->Node(), "Paper", "DialogPaper", {-26, -4})->SetDepth(1);

    // The pony's +x, where it waits, is the screen's left.
    SceneNode* perch = Place(AddNode(middle, "Perch"), {-470, -78, 0}, 180, 205);
    SceneNode* messenger = Place(AddNode(perch, "Messenger"), {1.23f, 0, 0}, -42);
    dialog->mEntity = messenger->Add<Messenger>();
}

void BuildTips(SceneNode& root) {
    const Vector2 size(380, 180);
    const Vector2 middle(0, size.y / 2);
    auto* collider = root.Add<BoxCollider>();
    collider->SetCenter(Vector3(middle, 0) * kTipsScale);
    collider->SetSize(Vector3(size, 10) * kTipsScale);

    SceneNode* bubble = Place(AddLayer(&root, "Bubble", 0), kZero, 0, kTipsScale);
    AddPicture(bubble, "TipsBg", "TipsBubble", middle, size);
    // A message sizes the background to a quarter of the label's width and half its height.
    Label* text = AddText(bubble, "TipsContent", "", middle + Vector2(0, 14), size * Vector2(4, 2), 220);
    text->Node()->SetLocalScale(Vector3(0.22f));

    for (int slot = 1; slot <= 3; ++slot) {
        const Vector2 foot(static_cast<float>(slot - 2) * 115, 52);
        AddNode(&root, fmt::format("Pos0{}", slot), Vector3(foot, -45) * kTipsScale);
        // The tick itself is in the pony's units, like the effect that it is given.
        SceneNode* tick = AddNode(&root, fmt::format("PR_Ok_0{}", slot),
                                  Vector3(foot + Vector2(24, 22), -100) * kTipsScale);
        AddIcon(Place(AddLayer(tick, "Mark", 1), kZero, 0, kTipsScale), "Btn_Ok", {}, 62);
        tick->SetActive(false);
    }
}

}  // namespace

void RegisterBubbles() {
    Resources::RegisterTemplate("UI/Base/NodeTemplates/DialogBox", BuildDialogBox);
    Resources::RegisterTemplate("Entities/Items/NodeTemplate/DialogBoxTips", BuildTips);
    RegisterEffect("Currect", [] {
        return std::vector{FlatBurst(Motif::Star, 12, 0.5f, 0.13f, {kLime, kButter, kSnow}),
                           Swell(Motif::Ring, 0.7f, kLime)};
    });
}

}  // namespace fw::content
