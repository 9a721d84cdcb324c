/*
 * Places shapes on a relief, merges them by square of the ground and remembers the circle that
 * each one occupies. Scatter draws random spots and passes those that IsFree accepts to Add, which
 * writes the plot, the circle and, where one is due, the shadow. KeepClear puts bare circles on
 * the same list, so it has to be called before the Scatter that should respect it. Build and
 * Merged read the plots without changing them.
 */
#include "content/kit/scenery/Planting.h"

#include "content/kit/Models.h"
#include "content/kit/Wind.h"

namespace fw::kit {
namespace {

constexpr float kLowestWithShadow = 0.6f;
constexpr int kAttempts = 12;
/// Of a thing's radius: crowns may touch.
constexpr float kElbowRoom = 0.75f;

float RadiusOf(const Bounds& box) {
    return (box.Size().x + box.Size().z) / 4;
}

}  // namespace

Planting::Planting(Relief relief, float plotSize)
    : mRelief(relief ? std::move(relief) : [](float, float) { return 0.0f; }), mPlotSize(plotSize) {}

void Planting::Add(const Shape& thing, const Vector2& spot, float scale, float turnY) {
    const Bounds box = thing.Extent();
    const float radius = RadiusOf(box) * scale;
    const float ground = mRelief(spot.x, spot.y);
    // The rise over one radius, not a gradient: rises of 0.3 and 0.4 give 0.5, which sinks the
    // thing by 0.2.
    const float slope =
        std::hypot(mRelief(spot.x + radius, spot.y) - ground, mRelief(spot.x, spot.y + radius) - ground);
    // On a slope it is sunk a little, so that its downhill side does not hover.
    const Vector3 place(spot.x, ground - slope * 0.4f, spot.y);
    // Floor, unlike a plain cast, keeps plots equal across zero: with a plot size of 16, x = -1
    // goes to plot -1 and x = 1 to plot 0.
    const glm::ivec2 plot(glm::floor(spot / mPlotSize));
    mPlots[{plot.x, plot.y}] += thing.Transform(ComposeMatrix(place, FromEuler(0, turnY, 0), Vector3(scale)));
    mTaken.emplace_back(spot, radius * kElbowRoom);
    if (box.Max.y * scale > kLowestWithShadow && slope < 0.05f) {
        const Vector3 awayFromSun = Vector3(0.06f, 0, 0.04f) * (box.Max.y * scale);
        mShadows += ShadowSpot(radius * 1.25f, radius * 1.25f)
                        .Move(Vector3(spot.x, ground + slope, spot.y) + awayFromSun);
    }
}

void Planting::Scatter(const std::vector<Shape>& kinds, int count, const Area& area, float scale) {
    for (int i = 0; i < count; ++i) {
        const Shape& kind = kinds[i % kinds.size()];
        const float size = scale * mChance.Range(0.8f, 1.2f);
        const float radius = RadiusOf(kind.Extent()) * size * kElbowRoom;
        // A thing that finds no room in these draws is skipped, so a crowded area ends up with
        // fewer than `count`.
        for (int attempt = 0; attempt < kAttempts; ++attempt) {
            const Vector2 spot = area(mChance);
            if (!IsFree(spot, radius)) continue;
            Add(kind, spot, size, mChance.Range(-40.0f, 40.0f));
            break;
        }
    }
}

void Planting::KeepClear(const Vector2& center, float radius) {
    mTaken.emplace_back(center, radius);
}

void Planting::KeepClear(const Path& course, float width) {
    for (std::size_t i = 1; i < course.size(); ++i) {
        // Circles stand at most half a width apart, so they overlap into a strip: 3 units at width
        // 2 give 4 steps of 0.75, with radius 1.
        const int steps = 1 + static_cast<int>(glm::distance(course[i - 1], course[i]) / width * 2);
        for (int step = 0; step <= steps; ++step) {
            const Vector3 point = Mix(course[i - 1], course[i], static_cast<float>(step) / steps);
            KeepClear({point.x, point.z}, width / 2);
        }
    }
}

bool Planting::IsFree(const Vector2& spot, float radius) const {
    return std::ranges::none_of(
        mTaken, [&](const Vector3& taken) { return glm::distance(spot, Vector2(taken)) < taken.z + radius; });
}

SceneNode* Planting::Build(SceneNode* parent, std::string name) const {
    SceneNode* root = SceneNode::Create(std::move(name), parent);
    for (const auto& [place, plot] : mPlots) AddShape(root, "Plot", plot, kBreeze);
    AddShape(root, "Shadows", mShadows, "BlobShadow");
    return root;
}

Shape Planting::Merged() const {
    Shape all;
    for (const auto& [place, plot] : mPlots) all += plot;
    return all;
}

Planting::Area Within(const Vector2& center, float innerRadius, float outerRadius) {
    return [=](RandomStream& chance) {
        const float angle = chance.Range(0.0f, kTau);
        // The square root spreads spots evenly by area: between radii 0 and 2, a quarter of the
        // draws fall within radius 1, which holds a quarter of the disc.
        const float radius = std::sqrt(chance.Range(innerRadius * innerRadius, outerRadius * outerRadius));
        return center + Vector2(std::cos(angle), std::sin(angle)) * radius;
    };
}

Planting::Area Between(const Vector2& corner, const Vector2& opposite) {
    return [=](RandomStream& chance) {
        return corner + (opposite - corner) * Vector2{chance.Value(), chance.Value()};
    };
}

}  // namespace fw::kit
