#include "tools/playtest/Monkey.h"

#include "core/pages/PBase.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Screen.h"
#include "engine/scene/SceneNode.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/ui/TouchDispatcher.h"
#include "tools/playtest/Driver.h"
#include "tools/playtest/Script.h"
#include "tools/playtest/Targets.h"
#include "tools/playtest/Watch.h"

namespace fw::playtest {
namespace {

constexpr std::array kKeys{Key::Left, Key::Right, Key::Up, Key::Down, Key::Space, Key::Escape};
/// Some assets are only looked for when they are first drawn, but pictures are slow.
constexpr int kDeedsPerPicture = 20;
/// How often a lingering monkey presses the back button that it came upon.
constexpr float kChanceToLeave = 0.05f;

// Each draw has a statement of its own, since the order within an expression is the compiler's choice.

Vector2 Anywhere(RandomStream& chance) {
    const float x = chance.Value();
    return Vector2(x, chance.Value()) * Screen::Size();
}

Vector2 Somewhere(RandomStream& chance) {
    if (chance.Value() < 0.5f) return Anywhere(chance);
    // A town has far more colliders than its interface has buttons, so each kind gets its turn.
    const bool inInterface = chance.Value() < 0.6f;
    const Rect screen{0, 0, Screen::Size().x, Screen::Size().y};
    std::vector<Vector2> places;
    for (const Collider* collider : SceneNode::FindAllOfType<Collider>()) {
        if (!collider->IsEnabled() || collider->Node()->IsInInterface() != inInterface) continue;
        if (const auto pixel = OnScreen(*collider->Node()); pixel && screen.Contains(*pixel))
            places.push_back(*pixel);
    }
    return places.empty() ? Anywhere(chance) : places[chance.Range(0, static_cast<int>(places.size()))];
}

void DoSomething(Driver& driver, RandomStream& chance, Vector2 place) {
    const Vector2 otherPlace = Somewhere(chance);
    const float seconds = chance.Range(0.05f, 0.8f);
    const int deed = chance.Range(0, 100);
    if (deed < 45) {
        driver.Tap(place);
    } else if (deed < 55) {
        driver.Tap(place);
        driver.Tap(place);
    } else if (deed < 75) {
        driver.Drag(place, otherPlace, seconds);
    } else if (deed < 83) {
        driver.Press(place);
        driver.Wait(2 * seconds);
        driver.MoveTo(otherPlace, seconds);
        driver.Release();
    } else if (deed < 90) {
        driver.Pinch(place, otherPlace.x / 2, otherPlace.y / 2, seconds);
    } else if (deed < 97) {
        driver.Type(kKeys[chance.Range(0, static_cast<int>(kKeys.size()))]);
    } else {
        driver.Type(LetterKey(static_cast<char>(chance.Range('A', 'Z' + 1))));
    }
}

/// Links only reach the log, and a request to quit is never carried out.
class Monkey {
public:
    Monkey(Driver& driver, bool lingers) : mDriver(driver), mLingers(lingers) {}

    /// Plays until `isDone` or for that long. Gives whether it came to be done.
    bool Play(float seconds, const std::function<bool()>& isDone) {
        for (const double end = Time::Real() + seconds; Time::Real() < end;) {
            DoSomething(mDriver, mChance, ChoosePlace());
            mDriver.Wait(mChance.Range(0.0f, 0.4f));
            if (++mDeeds % kDeedsPerPicture == 0) mDriver.Step(true);
            mWatch.Look();
            if (isDone()) return true;
        }
        return false;
    }

private:
    Vector2 ChoosePlace() {
        const Vector2 place = Somewhere(mChance);
        const SceneNode* node = TouchDispatcher::InterfaceNodeAt(place);
        const bool leadsAway = node && node->Name() == "Goback";
        return mLingers && leadsAway && mChance.Value() > kChanceToLeave ? Anywhere(mChance) : place;
    }

    Driver& mDriver;
    bool mLingers;
    RandomStream mChance{Random::Source().Next()};
    Watch mWatch;
    int mDeeds = 0;
};

}  // namespace

void PlayLikeAMonkey(Driver& driver, float seconds) {
    Monkey(driver, false).Play(seconds, [] { return false; });
}

void PlayLikeAMonkeyIn(Driver& driver, const std::string& scene, float seconds) {
    Monkey monkey(driver, true);
    for (const double end = Time::Real() + seconds; Time::Real() < end;) {
        if (Scenes::Current() != scene) driver.Goto(scene);
        const auto left = static_cast<float>(end - Time::Real());
        monkey.Play(left, [&] { return Scenes::Current() != scene && !PBase::IsLoading; });
    }
}

void LeaveLikeAMonkey(Driver& driver, float patience) {
    const std::string scene = Scenes::Current();
    if (!Monkey(driver, false).Play(patience, [&] { return Scenes::Current() != scene; }))
        throw Failure("a way out of " + scene, "none");
}

}  // namespace fw::playtest
