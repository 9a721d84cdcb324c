/*
 * Moves the shown number one step towards ResultValue whenever more than TickTime has passed, with
 * a clock sound that starts again only after the last one has ended.
 */
#include "toolkit/widgets/JumpyNumber.h"

#include "core/sound/Common.h"
#include "engine/scene/SceneNode.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"

namespace fw {

void JumpyNumber::SetCurValue(int v) {
    mValue = v;
    Node()->Get<Label>()->SetText(PrefixStr + std::to_string(v) + SuffixStr);
}

void JumpyNumber::Update() {
    mTickDelta += Time::Delta();
    if (mTickDelta <= TickTime) return;
    mTickDelta = 0;
    if (mValue == ResultValue) return;

    const std::int64_t gap = std::int64_t{ResultValue} - mValue;
    const auto share = static_cast<std::int64_t>(JumpyFactor * static_cast<float>(std::abs(gap)));
    // With a factor of 0.2 a gap of 100 gives 20, then 80 gives 16. A gap of 3 gives 0, which the
    // lower bound lifts to 1 so that the count arrives; the upper bound prevents overshooting.
    const std::int64_t step = std::clamp<std::int64_t>(share, 1, std::abs(gap));
    SetCurValue(static_cast<int>(mValue + (gap > 0 ? step : -step)));
    if (!Common::IsPlaySoundEffect(mClockSound)) mClockSound = Common::PlaySoundEffect("Common:clock");
}

}  // namespace fw
