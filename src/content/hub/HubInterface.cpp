/*
 * Builds the hub's controls in code: a touch area behind, three large buttons at the bottom left
 * and a column of small ones at the top right. AddHubInterface makes the screen root and hangs
 * each group from one of its anchors. RegisterHubInterface must run before that, as it supplies
 * the sound button's pictures; it also registers the near view's two buttons as a template, apart
 * from the rest.
 */
#include "content/hub/HubInterface.h"

#include "content/kit/Layout.h"
#include "content/kit/Motions.h"
#include "content/kit/Sparkles.h"
#include "engine/scene/Resources.h"
#include "engine/ui/ScreenAnchor.h"
#include "engine/ui/UiRoot.h"
#include "ponies/touch/MainTouch.h"
#include "toolkit/widgets/ButtonEffect.h"

namespace fw::content {
namespace {

using namespace kit;

constexpr float kSmallButton = 76;
// From middle to middle. The sound button is 76 across and the other two 64, so the gaps are 20
// and then 26.
constexpr float kSmallStep = 90;

/// A large sweet whose picture rocks gently, over a word for those who can read.
Button* AddWay(SceneNode* parent, std::string name, const std::string& picture, std::string word,
               const Color& color, const Vector2& at, float phase) {
    constexpr float kDiameter = 132;
    Button* button = AddRoundButton(parent, std::move(name), "", color, at, kDiameter);
    // Only the picture's node sways, so the word stays level. The callers pass phases 0, 0.33 and
    // 0.66 to keep the three from rocking in step.
    Sway(AddIcon(button->Node(), picture, {0, 11}, 94)->Node(), 4, 3, phase);
    AddLabel(button->Node(), "Label", std::move(word), {0, -54}, {kDiameter, 36}, 27)->MaxLines = 1;

    // The journey begins a moment later, and a child should see at once that the tap has counted.
    ParticleSettings stars = FlatBurst(Motif::Star, 16, 150, 44, kCandyColors);
    // Otherwise the stars would burst when the hub appears, and not at the tap.
    stars.PlaysOnWake = false;
    ParticleSystem* cheer = AddEffect(*AddGroup(button->Node(), "Cheer"), {stars});
    button->OnClick.Add(cheer, [cheer] { cheer->Play(); });
    button->Node()->Add<ButtonEffect>()->NeedSoundEffect = false;
    return button;
}

void BuildNearViewButtons(SceneNode& root) {
    // Beyond the screen's right edge until they slide in.
    AddRoundButton(&root, "Goback", "IconBack", kTangerine, {62, 60});
    AddRoundButton(&root, "Forward", "IconCamera", kCornflower, {62, -60});
}

}  // namespace

void AddMenuButtons(SceneNode* topRight) {
    const Vector2 first(-54, -kCornerInset + 6);
    // Their handlers sound the click.
    MakeButton(AddPicture(topRight, "Sound", "Btn_SoundOn", first, Vector2(kSmallButton)))->Sound.clear();
    AddRoundButton(topRight, "Info", "IconInfo", kViolet, first - Vector2(0, kSmallStep), kSmallButton - 12)
        ->Sound.clear();
    AddRoundButton(topRight, "More", "IconMore", kViolet, first - Vector2(0, 2 * kSmallStep),
                   kSmallButton - 12)
        ->Sound.clear();
}

void AddHubInterface() {
    const UiScreen screen = AddUiRoot();

    Widget* surface = AddTouchArea(screen.Center, "MainTouch", {}, Vector2(kUiHeight));
    surface->SetDepth(-10);
    surface->Node()->Add<ScreenFit>();
    // Starts switched off, and does its part only once other code enables it.
    surface->Node()->Add<MainTouch>()->Enable(false);

    constexpr float kRow = 84;
    // The middles are 144 apart and each button is 132 across, which leaves 12 between neighbours
    // and 22 before the left edge.
    AddWay(screen.BottomLeft, "Play", "IconRun", Words("Run", "快跑"), kLeaf, {88, kRow}, 0);
    AddWay(screen.BottomLeft, "BtnMain", "IconCastle", Words("Build", "建造"), kCornflower, {232, kRow},
           0.33f);
    AddWay(screen.BottomLeft, "BtnFashion", "IconDress", Words("Dress up", "换装"), kViolet, {376, kRow},
           0.66f);
    AddMenuButtons(screen.TopRight);
}

void RegisterHubInterface() {
    // AddMenuButtons asks for this picture by name, so the two must change together.
    RegisterCandy("Btn_SoundOn", "IconSoundOn", kCornflower);
    RegisterCandy("Btn_SoundOff", "IconSoundOff", kLilac);
    Resources::RegisterTemplate("UI/Game/NodeTemplates/NearViewGoBack", BuildNearViewButtons);
}

}  // namespace fw::content
