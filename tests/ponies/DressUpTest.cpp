/*
 * Drives the dress-up scene as a player would: the fixture tests open it, touch it at the pixels
 * of cells and nodes, let time run, and then read the chest, the pony or the saved game. The
 * helpers look the live scene up anew on each call, so a test calls Open before it uses them. What
 * decides how the scene opens, such as which dresses still count as new, has to be set before
 * that. The hue sector test stands apart and needs no scene.
 */
#include "engine/animation/ClipPlayer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Sprite.h"
#include "ponies/dress_up/P004DressChest.h"
#include "ponies/dress_up/P004DressItem.h"
#include "ponies/dress_up/P004Pony.h"
#include "tables/DressupTemplate.h"
#include "tests/support/GameTest.h"

namespace fw {
namespace {

using enum LocationDressUp;
using State = P004DressItem::State;

constexpr int kPony = 1001;
// Open lets this much time pass before it returns, so that the pixels the tests look up afterwards
// belong to cells at rest.
constexpr float kScrollSeconds = 4;
// Run between two taps on cells that should both count. Without it the second one is ignored, as
// HastyTapsChangeNothing shows.
constexpr float kLockoutSeconds = 0.35f;

class DressUp : public GameTest {
protected:
    // Runs after each test body, so a resource that was asked for and not found fails the test
    // whatever the body itself checks.
    ~DressUp() override { EXPECT_EQ(Resources::Missing(), std::vector<std::string>()); }

    void Open(const std::string& scene = "DressUp") {
        Boot();
        GoTo(scene);
        Run(kScrollSeconds);
    }

    static P004DressChest& Chest() { return *SceneNode::Find("DressChest")->Get<P004DressChest>(); }
    static P004Pony& Pony() { return *Chest().TargetPony.Get(); }

    static P004DressItem& Cell(int key) {
        const auto cells = Chest().Node()->GetAllInChildren<P004DressItem>(true);
        // The key must belong to a cell of the chest, since the search result is dereferenced as
        // it is.
        return **std::ranges::find(cells, key, &P004DressItem::Key);
    }
    static Vector2 PixelOfCell(int key) { return PixelOf(Cell(key).Node()); }
    // True only if a touch at the cell's pixel lands on that very cell, so one that is scrolled
    // away or covered does not count.
    static bool IsInReach(int key) { return TouchDispatcher::NodeAt(PixelOfCell(key)) == Cell(key).Node(); }

    static std::string BackPicture() {
        return SceneNode::Find("GameMenu/Goback")->Get<Sprite>()->SpriteName();
    }

    /// Of a dress that is part of the model, on the first pony below that node.
    static const Material& ClothOf(std::string_view path, std::string_view dress) {
        return *SceneNode::Find(path)->FindDescendant(dress)->Get<MeshRenderer>()->OwnMaterial();
    }

    // Clears the new mark of the dresses that the predicate picks and leaves the others as they
    // are.
    static void MarkAsSeen(const std::function<bool(const DressupTemplate&)>& isSeen) {
        for (const DressupTemplate& dress : DressupTemplate::Dic()) {
            if (isSeen(dress)) Game().SetIsNewDress(dress.key, false);
        }
    }
};

TEST_F(DressUp, OpensAtTheFirstNewDressWhereverItLies) {
    MarkAsSeen([](const DressupTemplate& dress) { return dress.key != "7015" && dress.key != "10004"; });
    Open();
    EXPECT_TRUE(IsInReach(7015));
    EXPECT_EQ(Cell(7015).CurState(), State::New);
    EXPECT_EQ(Cell(7016).CurState(), State::Normal);

    Tap(PixelOfCell(7015));
    EXPECT_EQ(Cell(7015).CurState(), State::Selected);
    Run(kLockoutSeconds);
    Tap(PixelOfCell(7016));
    // Once selected, the dress falls back to Normal and not to New, so the tap has used up its new
    // mark.
    EXPECT_EQ(Cell(7015).CurState(), State::Normal);
}

TEST_F(DressUp, WithNothingNewItOpensOnTheClothesAndLeavingPaysNothing) {
    MarkAsSeen([](const DressupTemplate&) { return true; });
    // The same chest must turn up under this scene name as under the default one.
    Open("P004");
    EXPECT_TRUE(IsInReach(1002));

    const int gems = Game().QueryGemCount();
    TapNode("GameMenu/Goback");
    AwaitScene(kHubSceneName);
    Run(3);
    EXPECT_EQ(Preferences::GetString("1001P004_game_completed"), "True");
    EXPECT_EQ(Game().QueryGemCount(), gems);
}

TEST_F(DressUp, HastyTapsChangeNothing) {
    Open();
    EXPECT_NE(BackPicture(), "Btn_Ok");
    Tap(PixelOfCell(1010));
    Tap(PixelOfCell(1011));
    EXPECT_EQ(Pony().QueryDress(Clothes), 1010);
    Run(kLockoutSeconds);
    EXPECT_EQ(BackPicture(), "Btn_Ok");

    // The clothes are still fading out, and none of them is a hat.
    Pony().PutonDress(Hat, 7002);
    Chest().SetCurDressUpLocation(Hat);
    // Raising the event directly bypasses the touch path, so the handler itself has to turn down a
    // cell that does not belong to the current location.
    Cell(1011).OnSelected.Raise(&Cell(1011));
    EXPECT_EQ(Pony().QueryDress(Hat), 7002);
    EXPECT_EQ(Pony().QueryDress(Clothes), 1010);
}

TEST_F(DressUp, OnlyALongPullSelectsAndTheCellGoesBack) {
    Open();
    const Vector3 home = Cell(1011).Node()->LocalPosition();
    // A second selection within the slow pull would take the dress off again.
    for (const auto& [pull, worn] : {std::pair{140.0f, Player::kDefaultDress}, {500.0f, 1011}}) {
        // The pull lasts 1.5 s, far longer than the 0.35 s lockout, so the lockout cannot hide a
        // repeated selection.
        Drag(PixelOfCell(1011), PixelOfCell(1011) - Vector2(pull, 0), 1.5f);
        Run(0.5f);
        EXPECT_EQ(Pony().QueryDress(Clothes), worn);
        EXPECT_TRUE(IsNear(Cell(1011).Node()->LocalPosition(), home));
    }
}

TEST_F(DressUp, ALevelConditionGoesByThePonyThatItNames) {
    Open();
    DressupTemplate limited = *DressupTemplate::Tem(1010);
    limited.LevelCondition = "1002:2";
    // The cell now points at a local copy, so the row is kept to be put back at the end, before
    // the copy goes out of scope.
    const DressupTemplate* row = std::exchange(Cell(1010).Template, &limited);
    // Raises pony 1001, which is the one on show, while the condition names 1002. The dress
    // therefore has to stay locked.
    Pony().SetExp(100000);
    Run(1.1f);
    Tap(PixelOfCell(1010));
    EXPECT_EQ(Pony().QueryDress(Clothes), Player::kDefaultDress);
    EXPECT_TRUE(SceneNode::Find("DialogBox"));

    Player::Create<Player>(1002, nullptr)->SetExp(100000);
    Run(1.1f);
    EXPECT_EQ(Cell(1010).CurState(), State::New);
    Cell(1010).Template = row;
}

TEST(HueSectors, EachLiesAroundItsSwatch) {
    // Sectors are 45 degrees wide and centred on multiples of 45: 22 is still in sector 0 and 23
    // in sector 1. From 338 on the circle wraps round to sector 0.
    for (const auto& [degrees, sector] :
         {std::pair{0, 0}, {22, 0}, {23, 1}, {67, 1}, {68, 2}, {293, 7}, {337, 7}, {338, 0}, {359, 0}})
        EXPECT_EQ(P004DressChest::GetHueIndex(degrees), sector) << degrees;
}

TEST_F(DressUp, TheWheelTintsAtEachSectorAndTheTintTravelsHome) {
    Open();
    Tap(PixelOfCell(1010));
    Run(0.5f);
    std::vector<int> saved;
    // Reads the saved hue inside the event, so the hue must already be stored when the event is
    // raised.
    Chest().OnDressDone.Add(&Chest(), [&] { saved.push_back(Game().QueryDressHueIndex(kPony, 1010)); });
    const Vector2 grip = PixelOf(SceneNode::Find("Swatch7"));
    Drag(grip, grip + Vector2(0, 380), 1);
    Run(0.5f);
    // The tape comes to rest at 225 degrees, the middle of sector 5, and not just anywhere within
    // it.
    EXPECT_NEAR(SceneNode::Find("ColoredTape")->LocalEuler().z, 5 * 45, 0.1f);
    TapNode("Swatch5");
    TapNode("ColoredTapeWidget");
    // Checked only after the two taps, so a needless save by either of them would show up as an
    // extra entry.
    EXPECT_EQ(saved, std::vector({7, 6, 5}));

    // A copy and not a reference, because the material belongs to a scene that is gone by the
    // later comparisons.
    const Color tint = ClothOf("Art/1001", "CH_Clothes_10").MainColor();
    EXPECT_NE(tint, kWhite);
    TapNode("GameMenu/Goback");
    ASSERT_TRUE(RunUntil([] { return SceneNode::Find("LoadingPony"); }));
    EXPECT_EQ(ClothOf("LoadingPony", "CH_Clothes_10").MainColor(), tint);
    AwaitScene(kHubSceneName);
    EXPECT_EQ(ClothOf("Players/1001", "CH_Clothes_10").MainColor(), tint);
}

TEST_F(DressUp, ADragTurnsThePonyAndOnlyATapMakesItCheer) {
    Open();
    const auto plays = [](std::string_view clip) {
        return Pony().Node()->Get<ClipPlayer>()->IsPlaying(clip);
    };
    const Vector2 grip = PixelOf(Pony().Node());
    const float start = Pony().Node()->LocalEuler().y;

    Press(grip);
    MoveTo(grip + Vector2(200, 0));
    Run(0.3f);
    // 200 pixels to the right turn the pony by -30 degrees, which is 0.15 degrees a pixel.
    EXPECT_NEAR(Pony().Node()->LocalEuler().y, start - 30, 0.1f);
    // Back to the starting point before the release: the finger ends where it went down, yet the
    // gesture must still not pass for a tap.
    MoveTo(grip);
    Release();
    Run(0.4f);
    EXPECT_FALSE(plays("0006_Itemget"));

    Tap(grip);
    Run(0.4f);
    EXPECT_TRUE(plays("0006_Itemget"));
    EXPECT_TRUE(RunUntil([&] { return plays("0004_Idle") && !plays("0006_Itemget"); }, 4));
}

}  // namespace
}  // namespace fw
