/*
 * Registers builders for pieces that many screens share: the corner menu, the snapshot panel, the
 * watermark and the fade cover. Each builder fills the root node it is given and sets its own
 * panel or camera depth, so that the pieces stack in a fixed order. The round candy pictures are
 * registered first under names that templates use, as the menu does with "Btn_Goback".
 */
#include "content/interface/Interface.h"
#include "content/interface/Trimmings.h"
#include "content/kit/Shapes.h"
#include "core/GameLayers.h"
#include "core/pages/PBase.h"
#include "core/snapshot/ScreenFade.h"
#include "core/snapshot/Snapshot.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Panel.h"
#include "engine/ui/TextureWidget.h"

namespace fw::content {
namespace {

using namespace kit;

constexpr float kMenuButtonSize = 96;
// Eight more than a button, which is the gap between neighbours.
constexpr float kMenuStep = 104;
constexpr int kWatermarkDepth = 2000;

void BuildGameMenu(SceneNode& root) {
    root.Add<Panel>()->SetDepth(kMenuDepth);
    // Gives the centres of the buttons from the left: 62, 166 and 270.
    const auto place = [](float index) { return Vector2(62 + index * kMenuStep, -62); };
    MakeButton(AddPicture(&root, "Goback", "Btn_Goback", place(0)));
    AddRoundButton(&root, "Photo", "IconCamera", kCornflower, place(1), kMenuButtonSize);
    AddRoundButton(&root, "Pause", "IconPause", kViolet, place(2), kMenuButtonSize);
}

void BuildSnapshot(SceneNode& root) {
    root.Add<Panel>()->SetDepth(kSnapshotDepth);
    root.Add<Snapshot>();
    root.Add<QmSnapshot>();

    Sprite* backdrop = AddSkyBackdrop(&root, "MaskTexture");
    backdrop->AddFollowingCollider(kBeyondScreen);
    AddDriftingClouds(backdrop->Node());
    AddTwinkles(backdrop->Node(), {}, {1500, 660}, 24, kSnow);

    // A 16:9 picture, 52 times 16 by 52 times 9. The card, the corners and the close button are
    // all measured from it, so a new size carries them along, but the pills below have fixed
    // places.
    const Vector2 photoSize(832, 468);
    const Vector2 middle(0, 44);
    SceneNode* frame = AddGroup(&root, "SnapshotBg");
    // Leaves a border of 54 at each side and 56 above and below the card's middle, which puts its
    // lower edge at 42 - 290 = -248. The pills at -280 hang over that edge.
    AddCard(frame, "Frame", middle - Vector2(0, 2), photoSize + Vector2(108, 112));
    AddGroup(frame, "SnapshotTexture", middle)->Add<TextureWidget>()->SetSize(photoSize);
    AddPicture(frame, "Corners", "PhotoCorners", middle, photoSize + 10.0f);

    const Vector2 pill(250, kButtonSize);
    AddPillButton(frame, "ButtonPhotos", "IconSave", TableText(1058), kLeaf, {185, -280}, pill);
    AddPillButton(frame, "ButtonShare", "IconShare", TableText(1056), kCornflower, {-185, -280}, pill);
    // There is no mail service to hand the picture to.
    AddRoundButton(frame, "ButtonEmail", "", kViolet)->Node()->SetActive(false);
    // Lands just outside the photo's upper right corner, at (416 + 30, 44 + 234 + 22) = (446,
    // 300).
    AddRoundButton(frame, "ButtonClose", "IconClose", kCherry, middle + photoSize / 2.0f + Vector2(30, 22),
                   96);
}

/// The picture keeps to the screen even where a scene moves the template to shift the mark.
void BuildWatermark(SceneNode& root) {
    root.Add<Panel>()->SetDepth(kWatermarkDepth);
    AddAnchor(&root, "Texture", Side::Center)->Add<TextureWidget>();
    AddIcon(AddAnchor(&root, "WatermarkAnc", Side::BottomLeft), LogoSprite(), {178, 84}, 280);
}

/// It stands far from every set, where no other camera looks.
void BuildScreenFade(SceneNode& root) {
    root.SetLocalPosition({0, -5000, 0});
    auto* camera = root.Add<Camera>();
    camera->IsOrthographic = true;
    camera->OrthographicSize = 1;
    // The quad lies in the camera's own plane at z 0, so the near plane has to be behind the
    // camera for it to be drawn.
    camera->NearClip = -1;
    camera->FarClip = 1;
    // Keeps the colours that earlier cameras have drawn, so that the cover is blended over them.
    camera->Clear = ClearMode::DepthOnly;
    // This camera sees nothing but the fade layer, so the quad must be put on that same layer
    // below.
    camera->Mask = LayerMask{1} << kScreenFadeLayer;
    camera->IgnoresShaderGlobals = true;
    root.Add<ScreenFade>();

    auto* quad = SceneNode::Create("_ScreenFade", &root)->Add<MeshRenderer>();
    quad->Node()->SetLayer(kScreenFadeLayer);
    quad->SetMesh(Surface(1, 1, [](float u, float v) { return Vector3(u, v, 0); }).Centered().ToMesh());
    quad->SetMaterial(MakeRef<Material>("Unlit/Transparent", kClear));
}

}  // namespace

void RegisterFurniture() {
    RegisterCandy("Btn_Goback", "IconBack", kTangerine, kMenuButtonSize);
    // Two names for one picture, as templates ask for either.
    RegisterCandy("Btn_Home", "IconHome", kTangerine, kMenuButtonSize);
    RegisterCandy("but_home", "IconHome", kTangerine, kMenuButtonSize);
    RegisterCandy("Btn_Ok", "IconTick", kLeaf, kMenuButtonSize);
    Resources::RegisterTemplate(PBase::kGameMenuTemplate, BuildGameMenu);
    Resources::RegisterTemplate("UI/Base/NodeTemplates/Snapshot", BuildSnapshot);
    Resources::RegisterTemplate("UI/Base/NodeTemplates/SnapshotWaterMark", BuildWatermark);
    Resources::RegisterTemplate("NodeTemplates/_CameraScreenFade", BuildScreenFade);
}

}  // namespace fw::content
