/*
 * Creates ponies from small node trees registered under the resource names of the tables, and
 * checks what they wear, how it is tinted and animated, and what the saved game gives back. The
 * Wardrobe constructor registers the pony and its separate attachments before a test creates a
 * player. Outfits pass from one player to the next only through the saved game, so several tests
 * write to it and then create a fresh pony. Shown and LookOf read the result from the renderers
 * below the pony's node.
 */
#include "ponies/Player.h"

#include "core/utils/Hues.h"
#include "tables/DressupTemplate.h"
#include "tables/PlayerTemplate.h"
#include "tables/WingsAniMappingTemplate.h"
#include "tests/support/PlainGameTest.h"

namespace fw {
namespace {

using enum LocationDressUp;

constexpr int kPony = 1002;

// Makes a new material on each call, so that a tint on one node cannot show on another.
void AddLook(SceneNode& node) {
    node.Add<MeshRenderer>()->SetMaterial(MakeRef<Material>());
}

/// A pony with just the nodes that the catalogue names.
void BuildPony(SceneNode& root) {
    plain::AddClips(root, {"0009_Fly_Idle", "0010_Fly_Straight", "A_idle"});
    SceneNode::Create("location_tips", &root);
    // A multimap, since shoes go on two anchors and both need the same child nodes.
    const std::multimap<LocationDressUp, SceneNode*> anchors{
        {Hat, SceneNode::Create("location_Hat", &root)},
        {Wings, SceneNode::Create("location_wings", &root)},
        {Shoes, SceneNode::Create("location_shoes_01", &root)},
        {Shoes, SceneNode::Create("location_shoes_04", &root)}};
    for (const DressupTemplate& dress : DressupTemplate::Dic()) {
        // Clothes and the places from Face on are part of the model and get a renderer here. This
        // relies on the order of the enum. The other places get only an adjusting node for each
        // dress below their anchor.
        if (dress.Type == Clothes || dress.Type >= Face) AddLook(*SceneNode::Create(dress.ResName, &root));
        for (const auto& [place, anchor] : anchors) {
            if (place == dress.Type) SceneNode::Create(dress.LocationAdjust, anchor);
        }
    }
}

void BuildAttachment(SceneNode& root) {
    AddLook(root);
    auto* clips = root.Add<ClipPlayer>();
    // Adds a clip for each row of the mapping table, so that whichever wing animation the body's
    // clip calls for can be played.
    for (const auto& row : WingsAniMappingTemplate::Dic()) {
        clips->AddClip(row.WingsAnimation, MakeRef<AnimationClip>(1.0f));
    }
}

/// The key of the first dress of that place that can be tinted and, if given, shows that resource.
int Tintable(LocationDressUp place, std::string_view resName = "") {
    // Goes through the catalogue in its own order. If nothing fits it throws, so a changed table
    // stops the test instead of handing it a useless key.
    for (const DressupTemplate& dress : DressupTemplate::Dic()) {
        if (dress.Type == place && dress.IsNeedShowColorBox && dress.ResName.ends_with(resName)) {
            return std::stoi(dress.key);
        }
    }
    throw std::logic_error("no such dress");
}

class Wardrobe : public GameTest {
protected:
    Wardrobe() {
        Resources::RegisterTemplate(PlayerTemplate::Tem(kPony)->NodeTemplatePathName, BuildPony);
        for (const DressupTemplate& dress : DressupTemplate::Dic()) {
            // Only dresses with an adjusting node are loaded as resources of their own; the others
            // are already nodes of the pony.
            if (!dress.LocationAdjust.empty()) Resources::RegisterTemplate(dress.ResName, BuildAttachment);
        }
    }

    /// The names of what shows on the pony and begins so.
    static std::string Shown(const Player* pony, std::string_view prefix) {
        std::string names;
        for (const auto* renderer : pony->Node()->GetAllInChildren<MeshRenderer>()) {
            // A space follows each name, so comparing the whole string also proves that nothing
            // else with that prefix shows.
            if (renderer->Node()->Name().starts_with(prefix)) names += renderer->Node()->Name() + " ";
        }
        return names;
    }
    static const Material& LookOf(const Player* pony, std::string_view name) {
        return *pony->Node()->FindDescendant(name)->Get<MeshRenderer>()->SharedMaterial();
    }
};

TEST_F(Wardrobe, APonyTakesItsPlaceholdersPlaceInItsDefaultOutfit) {
    // Held by a handle, which reads as false once the node has been destroyed; a plain pointer
    // could not tell.
    const Handle<SceneNode> placeholder = SceneNode::Create("Spot", SceneNode::Create());
    placeholder->SetLocalTransform({1, 2, 3}, FromEuler(0, 90, 0), Vector3(2));
    // Taken before the replacement, as the placeholder no longer exists when the two places are
    // compared.
    const Matrix4 place = placeholder->WorldMatrix();
    const Player* pony = Player::Replace(kPony, placeholder);
    Step();
    EXPECT_FALSE(placeholder);
    EXPECT_EQ(pony->Key(), kPony);
    EXPECT_EQ(pony->Node()->WorldMatrix(), place);
    EXPECT_EQ(Shown(pony, "CH_Clothes"), "CH_Clothes_03 ");
    EXPECT_EQ(Shown(pony, "CH_Hat"), "CH_Hat_09 ");
    EXPECT_EQ(Shown(pony, "CH_Wing"), "CH_Wing_03 ");
    EXPECT_EQ(Game().mCurrentWings, pony->CurrentWings());
}

TEST_F(Wardrobe, DressesAndTheirHuesAreSavedAndComeBack) {
    // Differs from the default clothes, CH_Clothes_03, so the second pony can only have it from
    // the saved game.
    const int clothes = Tintable(Clothes, "_02");
    Player* first = Player::Create(kPony, nullptr);
    first->PutonDress(Clothes, clothes);
    first->SetDressHueIndex(Clothes, 4);
    first->PutonDress(Shoes, 9001);

    const Player* second = Player::Create(kPony, nullptr);
    EXPECT_EQ(Shown(second, "CH_Clothes"), "CH_Clothes_02 ");
    EXPECT_EQ(LookOf(second, "CH_Clothes_02").MainColor(), ToolUtils::Hue2RGB(108, 1));
    // 1 goes with a tinted look, while the untinted default hat further down has -1.
    EXPECT_EQ(LookOf(second, "CH_Clothes_02").NamedFloat("_HueFactor"), 1);
    for (const char* hoof : {"location_shoes_01", "location_shoes_04"}) {
        EXPECT_TRUE(second->Node()->FindChild(hoof)->GetInChildren<MeshRenderer>()) << hoof;
    }
}

TEST_F(Wardrobe, TheDefaultHatReusesItsInstanceAndIsNeverTinted) {
    Player* pony = Player::Create(kPony, nullptr);
    // Counted with the default hat already on. Putting that same hat on by its key must then not
    // add a node.
    const int nodes = SceneNode::Count();
    pony->PutonDress(Hat, Tintable(Hat, "CH_Hat_09"));
    pony->SetDressHueIndex(Hat, 3);
    pony->TakeoffDress(Hat);
    // The default hat is back on by now, and a hue set at this point must leave it untinted too.
    pony->SetDressHueIndex(Hat, 5);
    EXPECT_EQ(SceneNode::Count(), nodes);
    EXPECT_EQ(LookOf(pony, "CH_Hat_09").NamedFloat("_HueFactor"), -1);
    EXPECT_EQ(LookOf(pony, "CH_Hat_09").MainColor(), kWhite);
}

TEST_F(Wardrobe, DamagedSavedValuesReadAsTheDefaults) {
    Game().SetDress(kPony, Clothes, 99999);
    // A real key in the wrong place: a hat saved as wings has to give the default wings.
    Game().SetDress(kPony, Wings, Tintable(Hat));
    Game().SetDress(kPony, Hat, Tintable(Hat));
    // Hues run from 0 to 7, so 8 is just past the end. The hat saved above is a valid one, which
    // leaves the hue as its only damage.
    Game().SetDressHueIndex(kPony, Tintable(Hat), 8);
    const Player* pony = Player::Create(kPony, nullptr);
    EXPECT_EQ(pony->QueryDress(Clothes), Player::kDefaultDress);
    EXPECT_EQ(Shown(pony, "CH_Clothes"), "CH_Clothes_03 ");
    EXPECT_EQ(Shown(pony, "CH_Wing"), "CH_Wing_03 ");
    EXPECT_EQ(pony->QueryDressHueIndex(Hat), 0);
}

TEST_F(Wardrobe, WingsFollowTheBodysClipAlsoWhenPutOnLater) {
    Player* pony = Player::Create(kPony, nullptr);
    // Played before the wings go on, so they have to pick up a clip that is already running.
    pony->PlayAnimation("0010_Fly_Straight", WrapMode::Loop, 0, 0.9f);
    pony->PutonDress(Wings, 10001);
    pony->PlayAnimation("A_idle", 0, 0.9f);
    // This clip has no row for the wings. That is logged once, and the wings go on with the clip
    // they had.
    EXPECT_EQ(mLog.Count("不存在：A_idle的翅膀名字"), 1);
    const Entity* wings = pony->CurrentWings();
    EXPECT_EQ(wings->Node()->Name(), "CH_Wing_01");
    EXPECT_TRUE(wings->IsPlaying(WingsAniMappingTemplate::Tem("0010_Fly_Straight")->WingsAnimation));
    EXPECT_TRUE(IsNear(wings->Node()->Forward(), kUp));
}

TEST_F(Wardrobe, TheBubbleShowsItemsFacingTheCameraUntilItIsReset) {
    Resources::RegisterTemplate("Entities/Items/NodeTemplate/Apple", AddLook);
    Resources::RegisterTemplate("Entities/Items/NodeTemplate/DialogBoxTips", [](SceneNode& root) {
        plain::Part<Label>(root, "TipsContent");
        for (const char* name : {"TipsBg", "Pos01", "PR_Ok_01"}) plain::Part<Sprite>(root, name);
    });
    plain::BuildCameras();
    // Turned away from its default direction, so that a bubble which merely kept its own rotation
    // would not pass.
    Camera::Main()->Node()->SetEuler({0, 90, 0});
    Player* pony = Player::Create(kPony, nullptr);
    EXPECT_FALSE(pony->DialogTips()->IsActive());
    pony->ShowItem("Apple", 1, 0.5f);
    Step();
    // The last argument of ShowItem comes back as the item's height.
    EXPECT_TRUE(IsNear(SceneNode::Find("Pos01/Apple")->Position(), {0, 0.5f, 0}));
    EXPECT_TRUE(IsNear(pony->DialogTips()->Forward(), kRight));
    pony->ResetPos();
    // The items are looked for only after a step, which gives the reset time to take effect.
    Step();
    EXPECT_FALSE(SceneNode::Find("Apple") || SceneNode::Find("PR_Ok_01"));
}

}  // namespace
}  // namespace fw
