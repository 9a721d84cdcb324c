/*
 * Builds the scene in which a pony is chosen, and the frame that shows a pony's info. The
 * turntable is a node far behind the stands, with one slot for each pony and a last one holding a
 * present; ObjectCircle spreads these slots along the arc. Around it come the meadow, its touch
 * camera and the buttons, and SelectScene is added once all of them exist. The slots' names and
 * tags follow SelectScene's constants, so the two must stay in step.
 */
#include "content/hub/Carousel.h"

#include "content/buildings/parts/Ornaments.h"
#include "content/hub/HubInterface.h"
#include "content/hub/Meadow.h"
#include "content/kit/Layout.h"
#include "content/kit/Models.h"
#include "content/kit/Motions.h"
#include "content/kit/Sparkles.h"
#include "core/basics/GameConst.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "ponies/carousel/ObjectCircle.h"
#include "ponies/carousel/SelectScene.h"
#include "toolkit/touch/DragObject.h"

namespace fw::content {
namespace {

using namespace kit;

/// A wide, shallow arc, on which the pony in front keeps pace with the finger.
constexpr float kRadius = 35;
// On a radius of 35, three degrees are about 1.83 units of arc, which leaves some 0.43 between
// stands 1.4 wide.
constexpr float kSlotDegrees = 3;
constexpr float kFrontZ = 0.35f;
constexpr float kStandHeight = 0.2f;
constexpr float kPonyScale = 1.12f;

/// A round cake of a stand, with icing, a frill and a gold rim.
Shape Stand(const Color& color) {
    constexpr float kReach = 0.7f;
    // The star is raised by 0.005 so that it does not share a plane with the stand's top.
    return (Cylinder(kReach - 0.04f, kStandHeight, kHigh).Open().Paint(kCream) +
            Valance(kReach, 0.14f, {color, Lighter(color, 0.5f)}, 16).Up(kStandHeight) +
            Torus(kReach - 0.02f, 0.03f, 24, kTiny).Paint(kGold).Up(kStandHeight) +
            Flat(outline::Star(0.52f)).TurnX(90).Paint(color).Up(kStandHeight + 0.005f))
        .Shaded(0.4f);
}

SceneNode* AddSlot(SceneNode* table, std::string name, const Color& color) {
    SceneNode* slot = SceneNode::Create(std::move(name), table);
    AddShape(slot, "Stand", Stand(color));
    AddBlobShadow(slot, 0.9f);
    AddEffect(*AddNode(slot, "Twinkles", kUp * kStandHeight),
              {Rising(Motif::Twinkle, 0.65f, 1, 3, 0.15f, kGoldenColors)});
    // The slot is returned so that the caller can set a pony or the present on its stand.
    return slot;
}

void AddTurntable(SceneNode* art) {
    // The centre lies a whole radius behind kFrontZ, at z 35.35, so the nearest point of the
    // circle is at 0.35.
    SceneNode* table = AddNode(art, "Root", {0, 0, kFrontZ + kRadius});
    for (int tag = 0; tag < SelectScene::kPonies; ++tag) {
        SceneNode* slot = AddSlot(table, std::to_string(SelectScene::kFirstKey + tag), kRainbow[tag]);
        // An empty node, 0.02 above the stand's top. A turn of 180 would face straight back along
        // z; 192 shows the pony slightly from the side.
        Place(SceneNode::Create("Pony", slot), kUp * (kStandHeight + 0.02f), 192, kPonyScale);
    }

    SceneNode* soon = AddSlot(table, "ComingSoon", kRainbow.back());
    Bob(Place(AddShape(soon, "Present", Present(0.6f, kLilac, kButter).ShadedAloft()), kUp * 0.4f, 25), 0.05f,
        2.5f);
    soon->Add<BoxCollider>()->SetCenter(kUp * 0.5f);
    auto* handle = soon->Add<DragObject>();
    handle->CanDragMove = false;
    handle->NoTouchEffect = true;
    // The ponies count from 0 to kPonies - 1, so this tag is the first that belongs to no pony.
    handle->Tag = SelectScene::kPonies;

    auto* circle = table->Add<ObjectCircle>();
    circle->Radius = kRadius;
    circle->AngleInterval = kSlotDegrees;
    circle->StartAngle = -90;
    // Comes after the circle's settings and after the last slot, since it has to place all of
    // them.
    circle->LayOut();
}

void BuildCarousel() {
    SceneNode* art = SceneNode::Create(GameConst::ArtName);
    AddMeadowCamera(art)->Add<TouchCamera>();
    AddMeadow(art);
    AddTurntable(art);

    const UiScreen screen = AddUiRoot();
    AddMenuButtons(screen.TopRight);
    AddRoundButton(screen.TopLeft, "BtnCamera", "IconCamera", kCornflower, {kCornerInset, -kCornerInset});
    AddRoundButton(screen.TopLeft, "ForParents", "IconHeart", kViolet, {kCornerInset, -170}, 64)
        ->Sound.clear();
    SceneNode::Create(GameConst::ManagerName)->Add<SelectScene>();
}

void BuildInfoFrame(SceneNode& root) {
    const Vector2 size(300, 104);
    Sprite* frame = AddPicture(&root, "Frame", CandySkin(size, kLeaf), {0, 66});
    frame->AddFollowingCollider();
    auto* touch = frame->Node()->Add<DragObject>();
    // The frame takes touches but stays put: it can't be dragged, and the touch effect neither
    // shifts nor turns it.
    touch->CanDragMove = false;
    touch->TouchEffectPositionBy = touch->TouchEffectRotationBy = kZero;
    AddLabel(frame->Node(), "LevelNum", "", {-38, 4}, {160, 64}, 48);
    Pulse(AddPicture(frame->Node(), "Opened", "IconPlay", {92, 4}, Vector2(68))->Node(), 0.08f, 1.2f);
}

}  // namespace

void RegisterCarousel() {
    Resources::RegisterTemplate("UI/Game/NodeTemplates/Select/SelectPlayerInfo", BuildInfoFrame);
    Scenes::Register("SelectScene", BuildCarousel, {"Audio/Bg_02"});
}

}  // namespace fw::content
