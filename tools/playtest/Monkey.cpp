#include "tools/playtest/Monkey.h"

#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Screen.h"
#include "engine/scene/SceneNode.h"
#include "engine/scene/Time.h"
#include "tools/playtest/Driver.h"
#include "tools/playtest/Targets.h"

namespace fw::playtest {
namespace {

constexpr std::array kKeys{Key::Left, Key::Right, Key::Up, Key::Down, Key::Space, Key::Escape};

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

void DoSomething(Driver& driver, RandomStream& chance) {
    const Vector2 place = Somewhere(chance);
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

}  // namespace

void PlayLikeAMonkey(Driver& driver, float seconds) {
    // Links only reach the log, and a request to quit is never carried out.
    RandomStream chance(Random::Source().Next());
    for (const double end = Time::Real() + seconds; Time::Real() < end;) {
        DoSomething(driver, chance);
        driver.Wait(chance.Range(0.0f, 0.4f));
    }
}

}  // namespace fw::playtest
