/*
 * Shows gestures by moving a hand sprite along a path while its alpha blinks or stays up. Each
 * form first calls Begin, which stops the old tweens and puts the icon over the target, and then
 * reads the icon's local position as the base of its path. The world-space forms turn their
 * offsets into UI units and end in Swipe like the plain ones.
 */
#include "toolkit/prompts/FingerPrompts.h"

#include "engine/scene/SceneNode.h"

namespace fw {
namespace {

/// The hand rests (or, swiping down, rises) while it fades in, then moves.
constexpr float kRestSeconds = 0.3f;
constexpr float kSwipeSeconds = 0.8f;
constexpr float kSwipeLength = 150;

}  // namespace

void FingerPromptObject::Swipe(const SceneNode* promptTarget, const Vector3& from, const Vector3& to) {
    if (!Begin(promptTarget)) return;
    Blink();
    // Begin has just put the icon over the target, so both offsets count from there and nothing
    // adds up from one show to the next.
    const Vector3 over = IconNode()->LocalPosition();
    IconNode()->SetLocalPosition(over + from);
    // A round takes 0.3 + 0.8 = 1.1 seconds, as long as a round of Blink. Change one and the hand
    // no longer fades in at the start of its path.
    mPromptPosTweenComponent = Cycle(Tweens::Timer(IconNode(), kRestSeconds),
                                     Tweens::MoveLocal(IconNode(), over + to, kSwipeSeconds));
}

Vector3 FingerPromptObject::WorldToUnits(const Vector3& offset) const {
    // Local positions are in the parent's units: under a parent scaled to 0.01, a world offset of
    // 1 becomes 100.
    return offset / IconNode()->Parent()->WorldScale();
}

void FingerPromptObject::ShowPrompt(const SceneNode* promptTarget, const Vector3& offset) {
    Swipe(promptTarget, offset, offset + kRight * kSwipeLength);
}

void FingerPromptObject::ShowPromptRightToLeft(const SceneNode* promptTarget, const Vector3& offset,
                                               const Vector3& moveOffset) {
    // The hand ends at the offset, so a moveOffset with positive x gives a swipe to the left.
    Swipe(promptTarget, offset + moveOffset, offset);
}

void FingerPromptObject::ShowPromptObjectWithDirector(const SceneNode* start, const Vector3& moveDirector,
                                                      const Vector3& offset, float scale) {
    ShowPromptObjectToObject(start, start, offset, offset + moveDirector, scale);
}

void FingerPromptObject::ShowPromptObjectToObject(const SceneNode* start, const SceneNode* end,
                                                  const Vector3& offsetStart, const Vector3& offsetEnd,
                                                  float scale) {
    if (!start || !Begin(end)) return;
    // The icon itself measures the path: it is put over the end, read, and then put over the
    // start. With the end at x 300, the start at 100 and no offsets, the difference is 200, and
    // Swipe, which starts again from 100, arrives at 300.
    const Vector3 overEnd = IconNode()->LocalPosition();
    RefreshPrompt(start);
    IconNode()->SetLocalScale(Vector3(scale));
    Swipe(start, WorldToUnits(offsetStart), overEnd - IconNode()->LocalPosition() + WorldToUnits(offsetEnd));
}

void FingerVerticalPromptObject::ShowPrompt(const SceneNode* promptTarget, float) {
    if (!Begin(promptTarget)) return;
    Blink();
    // Each round rises from over the target to the top while it fades in, and then swipes down.
    const Vector3 top = IconNode()->LocalPosition() + kUp * (kSwipeLength / 2);
    // The swipe ends 75 units below the target, and the round again matches the 1.1 seconds of
    // Blink.
    mPromptPosTweenComponent = Cycle(Tweens::MoveLocal(IconNode(), top, kRestSeconds),
                                     Tweens::MoveLocal(IconNode(), top - kUp * kSwipeLength, kSwipeSeconds));
}

void FingerYoYo::ShowPrompt(const SceneNode* promptTarget, float scale, const Vector3& offset) {
    if (!Begin(promptTarget)) return;
    FadeIn();
    // The path is centred on the target in height: an offset.y of 100 runs from 50 above to 50
    // below, while offset.x shifts all of it.
    const Vector3 top = IconNode()->LocalPosition() + Vector3(offset.x, offset.y / 2, 0);
    IconNode()->SetLocalScale(Vector3(scale));
    IconNode()->SetLocalPosition(top);
    mPromptPosTweenComponent =
        Cycle(Tweens::MoveLocal(IconNode(), top - Vector3(0, offset.y, offset.z), kSwipeSeconds),
              Tweens::MoveLocal(IconNode(), top, kSwipeSeconds));
}

void FingerClickPromptObject::ShowPrompt(const SceneNode* promptTarget, const Vector3& offset) {
    if (!Begin(promptTarget)) return;
    IconNode()->SetLocalPosition(IconNode()->LocalPosition() + offset);
    Blink();
}

}  // namespace fw
