#include "games/castle_puzzle/cups/CupsAndKeys.h"
#include "tests/games/castle_puzzle/PuzzleTest.h"

namespace fw {
namespace {

class Cups : public PuzzleTest {
protected:
    void SetUp() override {
        Enter();
        AwaitNode("Part03");
    }

    static SceneNode* Cup(int number) { return puzzle::Numbered(Scene().mPart03, "Cup0", number); }
    static SceneNode* Key(int number) { return puzzle::Numbered(Scene().mPart03, "PR_Key_0", number); }
    static SceneNode* RightCup() { return Scene().Cups->RightCup(); }
    static SceneNode* WrongCup() { return Cup(RightCup() == Cup(1) ? 2 : 1); }
    static bool IsOpen(const SceneNode* cup) {
        return DeltaAngle(0, cup->FindChild("Chest02_a02")->LocalEuler().x) < -29;
    }

    /// Until the cups can be tapped; gives the seconds for which two of them were changing places.
    float AwaitShuffle() {
        const SceneNode* pivot = Scene().mPart03->FindDescendant("CupRotateRoot");
        int frames = 0;
        EXPECT_TRUE(RunUntil(
            [&] {
                frames += pivot->ChildCount() == 2;
                return IsTouchable(Cup(1));
            },
            90));
        return static_cast<float>(frames) / 60;
    }
};

TEST_F(Cups, ShufflesGrowLongerAndOnlyThreeWrongGuessesInARowQuickenThem) {
    struct Round {
        int Swaps;
        float SwapTime;
        bool GuessesRight;
    };
    for (const Round& round : {Round{4, 1, false},
                               {4, 1, false},
                               {5, 1, true},
                               {5, 1, false},
                               {6, 1, false},
                               {6, 1, false},
                               {7, 0.8f, false},
                               {7, 0.8f, false},
                               {8, 0.8f, false},
                               {8, 0.64f, false}}) {
        EXPECT_NEAR(AwaitShuffle() / round.SwapTime, static_cast<float>(round.Swaps), 0.3f);
        Tap(PixelOf(round.GuessesRight ? RightCup() : WrongCup()));
    }
}

TEST_F(Cups, TheKeyIsShownBeforeEachShuffleAndStaysInItsCupAfterAWrongGuess) {
    SceneNode* right = RightCup();
    EXPECT_TRUE(Key(1)->IsWithin(right));
    EXPECT_TRUE(IsOpen(right));
    Run(6);
    Tap(PixelOf(right));
    EXPECT_FALSE(mLog.Contains("Guess")) << "A cup took a tap during the shuffle";

    AwaitShuffle();
    SceneNode* wrong = WrongCup();
    Tap(PixelOf(wrong));
    Tap(PixelOf(right));
    Run(2);
    EXPECT_EQ(mLog.Count("Guess"), 1);
    for (const int cup : {1, 2, 3}) EXPECT_EQ(IsOpen(Cup(cup)), Cup(cup) == right || Cup(cup) == wrong);

    AwaitShuffle();
    for (const int cup : {1, 2, 3}) EXPECT_FALSE(IsOpen(Cup(cup)));
    Tap(PixelOf(right));
    Run(6.8f);
    EXPECT_EQ(Key(1)->Parent()->Name(), "BookPos01");
    EXPECT_TRUE(IsNear(Key(2)->LocalScale(), kOne));
    EXPECT_TRUE(Key(2)->IsWithin(RightCup()) && IsOpen(RightCup()));
}

TEST_F(Cups, AFingerLiftedDuringTheNextShuffleMovesNoCup) {
    AwaitShuffle();
    Press(PixelOf(WrongCup()));
    Run(5.5f);
    Release();
    AwaitShuffle();
    float sum = 0;
    for (const int cup : {1, 2, 3}) sum += std::abs(Cup(cup)->LocalPosition().x);
    EXPECT_NEAR(sum, 2, 0.01f);
}

TEST_F(Cups, TwoHundredWrongGuessesLeaveEachPlaceWithItsCupAndTheGameWinnable) {
    for (int guess = 0; guess < 200; ++guess) {
        AwaitShuffle();
        std::vector<Vector3> places;
        for (const int cup : {1, 2, 3}) places.push_back(Cup(cup)->Position() - CupsAndKeys::kMiddlePlace);
        std::ranges::sort(places, {}, [](const Vector3& place) { return place.x; });
        for (const int i : {0, 1, 2})
            ASSERT_TRUE(IsNear(places[i], {i - 1, 0, 0}, 0.002f)) << "Guess " << guess;
        Tap(PixelOf(WrongCup()));
    }
    EXPECT_EQ(mLog.Count("Guess wrong!!!!"), 200);
    EXPECT_EQ(Scene().Cups->SwapTime(), 0.5f);
    for (int key = 0; key < 2; ++key) {
        AwaitShuffle();
        Tap(PixelOf(RightCup()));
    }
    AwaitNode("Part00");
    EXPECT_EQ(Key(2)->Parent()->Name(), "BookPos02");
}

}  // namespace
}  // namespace fw
