/*
 * Builds bare scenes, templates and sounds with the node names and components that the game code
 * works with, and a fixture that registers them. Part and Touchable make the children, the Build
 * functions combine them, and the Register functions put the builders under the paths and scene
 * names that the game uses. The builders run later, when a scene or template is asked for. The
 * fixture registers everything in its constructor, so a test only has to call Boot before it
 * touches the hub.
 */
#pragma once

#include "core/app/ApplicationScene.h"
#include "core/pages/PMiniGame.h"
#include "core/snapshot/ScreenFade.h"
#include "core/snapshot/Snapshot.h"
#include "core/utils/Nodes.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScreenAnchor.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureWidget.h"
#include "engine/ui/UiRoot.h"
#include "tests/support/GameTest.h"
#include "toolkit/popups/DialogBox.h"
#include "toolkit/touch/DragObject.h"
#include "toolkit/widgets/JumpyNumber.h"

/// The least that the rules ask of templates and scenes, so that their tests do not depend on the art.
namespace fw::plain {

/// A T on a new child.
template <class T>
T* Part(SceneNode& parent, const std::string& name, const Vector2& position = {}) {
    SceneNode* node = SceneNode::Create(name, &parent);
    node->SetLocalPosition({position, 0});
    return node->Add<T>();
}

/// A T on a new child with a white square of 100 units that takes touches.
template <class T>
T* Touchable(SceneNode& parent, const std::string& name, const Vector2& position = {}, int depth = 10) {
    // The sprite comes first because the collider follows it; sprite, collider and T all share its
    // node.
    auto* square = Part<Sprite>(parent, name, position);
    square->SetSpriteName("White");
    square->SetDepth(depth);
    square->AddFollowingCollider();
    return square->Node()->template Add<T>();
}

/// Gives the node clips of one second each.
inline ClipPlayer* AddClips(SceneNode& node, std::initializer_list<const char*> names) {
    auto* clips = node.Add<ClipPlayer>();
    for (const char* name : names) clips->AddClip(name, MakeRef<AnimationClip>(1.0f));
    return clips;
}

/// Registers a popup's template; `fill` builds its content.
inline void RegisterPopup(std::string path, std::function<void(SceneNode& content)> fill) {
    // The lambda holds its own copy of `fill`, since it runs after this function has returned.
    Resources::RegisterTemplate(std::move(path), [fill](SceneNode& root) {
        Part<Sprite>(root, "mask");
        fill(*SceneNode::Create("content", &root));
    });
}

/// A green main camera at the origin, and "UI Root" with its anchors.
inline SceneNode* BuildCameras() {
    SceneNode* eye = SceneNode::Create("Main Camera");
    eye->SetTag(std::string(kMainCameraTag));
    eye->Add<Camera>()->Background = {0, 1, 0};
    eye->Add<TouchCamera>();
    SceneNode* root = UiRoot::Create()->Node();
    for (const auto& [name, side] : {std::pair{"Screen_TopLeft", Side::TopLeft},
                                     {"Screen_Top", Side::Top},
                                     {"Screen_TopRight", Side::TopRight},
                                     {"Screen_BottomLeft", Side::BottomLeft},
                                     {"Screen_Center", Side::Center}}) {
        Part<ScreenAnchor>(*root, name)->SetScreenSide(side);
    }
    return root;
}

// A page controller that reports the page number it was made for and counts its OnFinishLoading
// calls, so a test can tell that loading ended once and not twice.
template <PageNumber kPage>
class Page : public PMiniGame {
public:
    PageNumber GetPageNum() const override { return kPage; }
    void OnFinishLoading() override { ++TimesFinishedLoading; }

    int TimesFinishedLoading = 0;
};

using Hub = Page<PageNumber::Main>;
using SmallGame = Page<PageNumber::P001>;

inline void BuildSnapshotPanel(SceneNode& root) {
    Part<Widget>(root, "MaskTexture");
    SceneNode& frame = *SceneNode::Create("SnapshotBg", &root);
    Part<TextureWidget>(frame, "SnapshotTexture")->SetSize({400, 400});
    // The squares are 100 units wide, so centres at -100 and 100 leave a gap of 100 between the
    // buttons.
    Touchable<Button>(frame, "ButtonPhotos", {-100, -250});
    Touchable<Button>(frame, "ButtonClose", {100, -250});
    // Both go on last, when the named parts below the root exist.
    root.Add<Snapshot>();
    root.Add<QmSnapshot>();
}

/// Its mark is a red square in the middle.
inline void BuildWatermark(SceneNode& root) {
    root.Add<Panel>()->SetDepth(500);
    Part<TextureWidget>(root, "Texture");
    Sprite::Create(&root, "White", 1)->SetTint({1, 0, 0});
}

inline void BuildDialogBox(SceneNode& root) {
    // The box is given its parts through its fields, so a further field would have to be filled in
    // here too.
    auto* box = root.Add<DialogBox>();
    box->MaskSprite = Part<Sprite>(root, "mask");
    box->Background = Part<Sprite>(root, "content");
    box->Label = Part<Label>(root, "Text");
    // Depth 1000 puts it far above the default 10 of the other touch squares.
    box->Mask = Touchable<DragObject>(root, "Skip", {200, 200}, 1000);
}

inline void BuildInfoBox(SceneNode& root) {
    // Centres at x 0, 200 and 400 keep the three touch squares of this box apart, so a tap on one
    // cannot land on another.
    Touchable<Button>(root, "Root", {0, -50});
    for (const char* name : {"PlayerIcon", "levelScheduleEdge", "CoinIcon", "IconBlood"})
        Part<Sprite>(root, name);
    for (const char* name : {"LevelNum", "NumBlood", "DistanceNum"}) Part<Label>(root, name);
    // White is the sprite the ring has below the top level; the progress tests expect it back
    // after a pony at the top was shown.
    Part<Sprite>(root, "levelSchedule")->SetSpriteName("White");
    Part<Label>(root, "CoinNum")->Node()->Add<JumpyNumber>();
    Touchable<DragObject>(root, "Btn_GetFree", {200, -50});
    Touchable<DragObject>(root, "Btn_Board", {400, -50});
}

inline void RegisterFurniture() {
    using Resources::RegisterTemplate;
    RegisterTemplate(PBase::kGameMenuTemplate, [](SceneNode& root) {
        // 120 units apart with squares of 100, which leaves 20 between neighbours.
        Touchable<Button>(root, "Goback", {50, -50});
        Touchable<Button>(root, "Photo", {170, -50});
        Touchable<Button>(root, "Pause", {290, -50});
    });
    RegisterTemplate("UI/Base/NodeTemplates/Snapshot", BuildSnapshotPanel);
    RegisterTemplate("UI/Base/NodeTemplates/SnapshotWaterMark", BuildWatermark);
    RegisterTemplate("UI/Base/NodeTemplates/DialogBox", BuildDialogBox);
    RegisterTemplate("UI/Game/NodeTemplates/Main/PlayerInfoBox", BuildInfoBox);
    // Shown for gems in flight; the progress tests take a missing GetGem node as the sign that the
    // flight is over.
    RegisterTemplate("UI/Game/NodeTemplates/Main/GetGem", [](SceneNode& root) {
        Part<Sprite>(root, "EffectIcon");
        Part<Label>(root, "Num");
    });
    RegisterTemplate("NodeTemplates/_CameraScreenFade", [](SceneNode& root) {
        auto* camera = root.Add<Camera>();
        camera->IsOrthographic = true;
        camera->OrthographicSize = 1;
        Part<MeshRenderer>(root, "_ScreenFade")->SetMaterial(MakeRef<Material>("Unlit/Transparent"));
        root.Add<ScreenFade>();
    });
    RegisterPopup("UI/Game/NodeTemplates/GemRewardsPopup", [](SceneNode& content) {
        AddClips(*SceneNode::Create("Box", &content), {"Idle", "Open"});
        SceneNode::Create("EffectRoot", &content);
        Part<Label>(*Part<Widget>(content, "Gift_coin")->Node(), "CoinNum");
        Touchable<DragObject>(content, "TouchBoard");
    });
}

/// The English logo is 40 pixels wide and the Chinese one 60.
inline void BuildBoot() {
    SceneNode& root = *BuildCameras();
    Part<TextureWidget>(root, "game");
    Part<TextureWidget>(root, "game_");
    auto* application = ToolUtils::CreateSceneNode<ApplicationScene>();
    application->textureLogoEn = MakeRef<Texture>(Image(40, 10));
    application->textureLogoCn = MakeRef<Texture>(Image(60, 10));
}

template <class Controller>
void BuildPage() {
    // Comes first, so the controller enters a scene that already has a main camera and UI Root.
    BuildCameras();
    ToolUtils::CreateSceneNode<Controller>();
}

inline void RegisterScenes() {
    Scenes::Register("Boot", BuildBoot);
    Scenes::Register(kHubSceneName, BuildPage<Hub>);
    Scenes::Register("P001", BuildPage<SmallGame>);
    Scenes::Register(kBlankSceneName, [] { ToolUtils::CreateSceneNode<LoadingBlankScene>(); });
    Scenes::Register(kLoadingSceneName, [] {
        SceneNode* root = SceneNode::Create("LoadingRoot");
        // The clips sit on the child and LoadingScene on the root, added once the child exists.
        AddClips(*SceneNode::Create("Loading", root), {"open", "close"});
        root->Add<LoadingScene>();
    });
}

}  // namespace fw::plain

namespace fw {

/// A GameTest on the plain boot scene, loading scene, hub, game "P001" and furniture. Every sound is one
/// second of silence.
class PlainGameTest : public GameTest {
protected:
    PlainGameTest() {
        plain::RegisterFurniture();
        plain::RegisterScenes();
        // GameTest's constructor has registered the content by now, so the list holds the game's
        // own sound paths, and each is registered again with silence.
        for (const std::string& path : Resources::List("Audio")) {
            // 100 samples at 100 a second on one channel make one second.
            Resources::Register(path,
                                [] { return MakeRef<AudioClip>(std::vector<std::int16_t>(100), 1, 100); });
        }
    }

    // Needs a node with a Label at that path: neither lookup is checked, so assert a doubtful node
    // first.
    static std::string TextOf(std::string_view path) { return SceneNode::Find(path)->Get<Label>()->Text(); }
};

}  // namespace fw
