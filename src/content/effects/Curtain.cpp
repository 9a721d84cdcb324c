#include "content/effects/Curtain.h"

#include "content/kit/Layout.h"
#include "engine/scene/Resources.h"
#include "engine/ui/UiRoot.h"

namespace fw::content {
namespace {

using namespace kit;

/// Over the speech bubble, under the snapshot.
constexpr int kCurtainDepth = kDialogDepth + 50;
constexpr int kFolds = 9;
constexpr float kFoldWidth = 120;

/// `side` is -1 for the half that hangs to the left of its node, and 1 for the other.
void AddHalf(SceneNode* curtain, std::string name, float side) {
    SceneNode* half = AddGroup(curtain, std::move(name));
    half->Add<Widget>();
    for (int i = 0; i < kFolds; ++i) {
        // Folds overlap a little, so that no light shows between them.
        AddPicture(half, "Fold", "CurtainFold", {side * (i + 0.5f) * kFoldWidth, 0},
                   {kFoldWidth + 2, kUiHeight + 4});
    }
    for (int i = 1; i < kFolds; ++i) {
        const float x = side * (i + 0.5f) * kFoldWidth;
        AddIcon(half, "Sparkle", {x, i % 2 ? 150 : 40}, 54);
        AddIcon(half, "Sparkle", {x, i % 2 ? -110 : -210}, 38)->SetTint(kButter);
    }
    for (const float x : {5.0f, kFolds * kFoldWidth}) {
        AddPicture(half, "Braid", "White", {side * x, 0}, {10, kUiHeight + 4})->SetTint(kGold);
    }
    Sprite* clasp = AddPicture(half, "Clasp", "CurtainClasp");
    clasp->Fill = side < 0 ? FillDirection::LeftToRight : FillDirection::RightToLeft;
    clasp->SetFillAmount(0.5f);
}

}  // namespace

void RegisterCurtain() {
    Resources::RegisterTemplate("UI/Game/NodeTemplates/SwitchPage", [](SceneNode& root) {
        SceneNode* curtain = AddLayer(&root, "Curtain", kCurtainDepth);
        AddHalf(curtain, "Left", -1);
        AddHalf(curtain, "Right", 1);
        AddTouchArea(curtain, "EventMask", {}, Vector2(9999));
    });
}

}  // namespace fw::content
