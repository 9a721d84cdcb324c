#pragma once

#include "engine/scene/Component.h"

namespace fw {

/// Makes the Label on its node count towards ResultValue, in steps that shrink as it gets near.
class JumpyNumber : public Component {
public:
    /// Shows `v` at once. The count goes on from there.
    void SetCurValue(int v);

    int ResultValue = 0;
    /// Seconds between steps.
    float TickTime = 0.1f;
    /// The share of the remaining difference that one step covers.
    float JumpyFactor = 0.2f;
    std::string PrefixStr;
    std::string SuffixStr;

private:
    void Update() override;

    int mValue = 0;
    float mTickDelta = 0;
    int mClockSound = -1;
};

}  // namespace fw
