/*
 * Works through a fixed table of lessons in order: each shows its picture and text, then waits for
 * its swipe or its arrow key. Enabling the component either begins the first lesson or, once
 * enough runs have been counted, goes straight to play. Both paths end in the same hand-over,
 * which brings back the HUD and disables the component.
 */
#include "games/runner/hud/Tutorials.h"

#include "core/progress/GameManager.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneNode.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Label.h"
#include "games/runner/DataType.h"
#include "games/runner/player/InputController.h"
#include "games/runner/track/GameController.h"

namespace fw {
namespace {

constexpr const char* kRunsTaught = "tutorials";
constexpr int kRunsToTeach = 2;

struct Lesson {
    Handle<SceneNode> Tutorials::*Picture;
    int TextId;
    Key Arrow;
    bool InputController::*Swipe;
};

constexpr Lesson kLessons[] = {
    {&Tutorials::swipeLeft_Obj, 1087, Key::Left, &InputController::swipeLeft},
    {&Tutorials::swiperight_Obj, 1087, Key::Right, &InputController::swipeRight},
    {&Tutorials::swipeUp_Obj, 1088, Key::Up, &InputController::swipeUp},
    {&Tutorials::swipeDown_Obj, 1089, Key::Down, &InputController::swipeDown},
};

}  // namespace

void Tutorials::OnEnable() {
    if (Preferences::GetInt(kRunsTaught) >= kRunsToTeach) return ActivateCountDown();
    // Counted as the lessons begin, so a run left half way uses up a turn too: counts 0 and 1
    // teach, 2 does not.
    DataType::Add(kRunsTaught, 1);
    hud->SetActive(false);
    ShowLesson(0);
}

void Tutorials::Update() {
    const Lesson& lesson = kLessons[mLesson];
    // The swipe flag is read and cleared before the key is looked at. With the tests the other way
    // round, an arrow press would leave a swipe of the same frame set.
    if (!std::exchange((*InputController::Static).*lesson.Swipe, false) &&
        !Input::WasKeyPressed(lesson.Arrow))
        return;
    (this->*lesson.Picture)->SetActive(false);
    // There are four lessons, so index 2 leads to 3, and index 3 starts play.
    mLesson + 1 < std::size(kLessons) ? ShowLesson(mLesson + 1) : ActivateCountDown();
}

void Tutorials::ShowLesson(std::size_t lesson) {
    mLesson = lesson;
    (this->*kLessons[lesson].Picture)->SetActive(true);
    swipeInfo->SetText(GameManager::Instance().GetString(kLessons[lesson].TextId));
}

void Tutorials::ActivateCountDown() {
    swipeInfo->SetText("");
    hud->SetActive(true);
    tutorialParent->SetActive(false);
    GameController::Static->ON_GAME_Start();
    SetEnabled(false);
}

}  // namespace fw
