#include "content/kit/Layout.h"
#include "content/world/editor/Editor.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Tweeners.h"
#include "world/building/MainScene_Editor.h"
#include "world/building/widgets/JumpArrows.h"

namespace fw::content {
namespace {

using namespace kit;

/// Under the shop, and under the game's menu and info box.
constexpr int kOverBuildingDepth = 2;
constexpr float kOperateButtonSize = 100;
constexpr Color kUnavailable{0.9f, 0.9f, 0.95f, 0.3f};
constexpr float kRingSize = 184;

/// A round candy button on the template's own root.
Button* MakeRoundButton(SceneNode& root, const std::string& pictogram, const Color& color, float diameter,
                        float pictogramShare) {
    auto* face = root.Add<Sprite>();
    face->SetSpriteName(CandySkin(Vector2(diameter), color));
    face->UseNativeSize();
    AddIcon(&root, pictogram, {0, diameter * 0.04f}, diameter * pictogramShare);
    return MakeButton(face);
}

void EditButton(SceneNode& root) {
    // Its handler makes the sound.
    MakeRoundButton(root, "EditorBuild", kRose, 124, 0.78f)->Sound.clear();
    auto* wobble = root.Add<RotationTweener>();
    wobble->From = {0, 0, -10};
    wobble->To = {0, 0, 10};
    wobble->Duration = 0.22f;
    wobble->Curve = Ease::InOutSine;
    wobble->Repeat = Tweener::Style::PingPong;
}

/// An arch of four buttons. The bin is at the far end from the tick, so that a slip costs nothing.
void OperationBox(SceneNode& root) {
    root.Add<Panel>()->SetDepth(kOverBuildingDepth);
    SceneNode* arch = AddGroup(&root, "Root");
    arch->Add<Widget>();
    const auto add = [arch](const char* name, const char* pictogram, const Color& color, const Vector2& at) {
        AddRoundButton(arch, name, pictogram, color, at, kOperateButtonSize)->DisabledTint = kUnavailable;
    };
    add("Remove", "IconBin", kCherry, {-162, 34});
    add("Copy", "IconCopy", kViolet, {-56, 70});
    add("Rotate", "IconRotate", kCornflower, {56, 70});
    add("Place", "IconTick", kLeaf, {162, 34});
}

/// Wide enough to show round the finger that holds the building.
void HoldRing(SceneNode& root) {
    root.Add<Panel>()->SetDepth(kOverBuildingDepth);
    auto* ring = root.Add<Slider>();
    AddIcon(&root, "EditorLift", {0, kRingSize * 0.62f}, 84)->SetDepth(1);
    AddIcon(&root, "EditorRingTrack", {}, kRingSize);
    Sprite* fill = AddIcon(&root, "EditorRingFill", {}, kRingSize);
    fill->Fill = FillDirection::Clockwise;
    ring->SetForeground(fill);
}

}  // namespace

void RegisterEditorControls() {
    Resources::RegisterTemplate("UI/Game/NodeTemplates/Main/EditBtn", EditButton);
    Resources::RegisterTemplate(MainScene_Editor::kBackButtonTemplate, [](SceneNode& root) {
        MakeRoundButton(root, "IconBack", kTangerine, 96, 0.66f);
    });
    Resources::RegisterTemplate(BuildOperateBox::kTemplate, OperationBox);
    Resources::RegisterTemplate(JumpArrows::kTemplate, HoldRing);
}

}  // namespace fw::content
