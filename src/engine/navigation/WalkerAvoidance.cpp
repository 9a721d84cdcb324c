/*
 * Keeps walkers on the same map out of each other's way, in two steps. While walking, Sidestep
 * bends a heading round the nearest walker ahead before the two touch; once all have walked,
 * SeparateAll pushes apart those that overlap all the same. Both measure in the level plane, and
 * in both the lower AvoidancePriority has precedence.
 */
#include "engine/navigation/Walker.h"

namespace fw {
namespace {

/// Walkers aim to pass each other at this multiple of their two radii.
constexpr float kBerth = 1.15f;
constexpr float kSecondsOfForesight = 1;
constexpr int kSeparationPasses = 4;
/// The share of an overlap that the walker with precedence makes good, in case the other is against a wall.
constexpr float kLeastShare = 0.1f;

Vector3 Level(const Vector3& vector) {
    return {vector.x, 0, vector.z};
}

}  // namespace

bool Walker::SharesMapWith(const Walker& other) const {
    return &other != this && mMap && mMap.Id() == other.mMap.Id();
}

std::optional<Vector3> Walker::Sidestep(const Vector3& heading) const {
    const Vector3 right = glm::cross(kUp, heading);
    std::optional<Vector3> way;
    float nearest = kInfinity;
    for (const Walker* other : All()) {
        if (!SharesMapWith(*other)) continue;
        // Precedence counts only against a walker that is moving; one that stands still has to be
        // walked round.
        const bool otherGivesWay =
            other->mSpeed > 0 && mAgent.AvoidancePriority < other->mAgent.AvoidancePriority;
        // How fast the gap shrinks: at speed 3, behind another at 2 it is 1, and towards one
        // coming at 2 it is 5.
        const float closing = mSpeed - glm::dot(other->mVelocity, heading);
        if (otherGivesWay || closing <= 0) continue;

        const Vector3 toOther = Level(other->Position() - Position());
        const float distance = glm::length(toOther);
        const float berth = kBerth * (mAgent.Radius + other->mAgent.Radius);
        const float aside = glm::dot(toOther, right);
        const bool inTheWay = glm::dot(toOther, heading) > 0 && std::abs(aside) < berth &&
                              distance - berth < std::min(closing * kSecondsOfForesight, mRemaining);
        if (!inTheWay || distance >= nearest) continue;

        // Along the tangent of the circle round the other. Head on, both keep to the right.
        nearest = distance;
        // With a berth of 1 at a distance of 2 this is 30 degrees. Already inside the berth, the
        // limit of 1 gives 90, straight aside.
        const float angle = Degrees(std::asin(std::min(berth / distance, 1.0f)));
        way = AngleAxis(aside > 0 ? -angle : angle, kUp) * (toOther / distance);
    }
    return way;
}

void Walker::SeparateAll() {
    const std::vector<Walker*>& all = All();
    // Parting one pair may press a walker into a third, so the pairs are gone through several
    // times.
    for (int pass = 0; pass < kSeparationPasses; ++pass) {
        for (std::size_t i = 0; i < all.size(); ++i) {
            for (std::size_t j = i + 1; j < all.size(); ++j) {
                Walker& first = *all[i];
                Walker& second = *all[j];
                if (!first.SharesMapWith(second)) continue;
                const Vector3 apart = Level(second.Position() - first.Position());
                const float overlap = first.mAgent.Radius + second.mAgent.Radius - glm::length(apart);
                if (overlap <= 0) continue;

                const Vector3 push = (Normalized(apart) == kZero ? kRight : Normalized(apart)) * overlap;
                const int precedence = second.mAgent.AvoidancePriority - first.mAgent.AvoidancePriority;
                // For an overlap of 0.2 and priorities of 10 and 50, the first moves 0.02 and the
                // second 0.18.
                const float share = precedence == 0 ? 0.5f : precedence > 0 ? kLeastShare : 1 - kLeastShare;
                first.Slide(first.Position() - push * share);
                second.Slide(second.Position() + push * (1 - share));
            }
        }
    }
}

}  // namespace fw
