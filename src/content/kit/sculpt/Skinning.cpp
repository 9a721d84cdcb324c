/*
 * Makes and blends the joint weights of a vertex, keeping to four joints.
 */
#include "content/kit/sculpt/Skinning.h"

namespace fw::kit::sculpt {

SkinWeights BoundTo(int joint) {
    return {.Joints = {static_cast<std::uint8_t>(joint)}};
}

SkinWeights MixWeights(const SkinWeights& from, const SkinWeights& to, float share) {
    if (share <= 0) return from;
    if (share >= 1) return to;

    struct Pull {
        std::uint8_t Joint = 0;
        float Weight = 0;
    };
    std::array<Pull, 8> pulls;
    const auto add = [&](std::uint8_t joint, float weight) {
        // Used slots always precede free ones, so a joint that is already listed is found before a
        // free slot. Four joints from each side can never need more than eight.
        Pull& pull = *std::ranges::find_if(pulls, [&](Pull p) { return p.Weight == 0 || p.Joint == joint; });
        pull = {joint, pull.Weight + weight};
    };
    for (int i = 0; i < 4; ++i) {
        add(from.Joints[i], from.Weights[i] * (1 - share));
        add(to.Joints[i], to.Weights[i] * share);
    }
    std::ranges::sort(pulls, std::greater(), &Pull::Weight);

    // Dividing by what is left brings the weights back to a sum of 1: if 0.05 was dropped, 0.3
    // becomes 0.3 / 0.95, or about 0.316.
    const float total = pulls[0].Weight + pulls[1].Weight + pulls[2].Weight + pulls[3].Weight;
    SkinWeights mixed;
    for (int i = 0; i < 4; ++i) {
        mixed.Joints[i] = pulls[i].Joint;
        mixed.Weights[i] = pulls[i].Weight / total;
    }
    return mixed;
}

}  // namespace fw::kit::sculpt
