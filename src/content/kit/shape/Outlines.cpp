/*
 * Computes the points of flat figures and of lines through space. Most are a formula sampled at
 * even steps by Sampled: closed figures stop one step short of their start, while open curves take
 * one sample more than they have steps. Rounded, Inset and Anticlockwise derive new figures from
 * existing ones, and both kinds of Smooth share CurveThrough. Step and point counts are divisors,
 * so they must be above zero.
 */
#include "content/kit/shape/Outlines.h"

#include "engine/math/Math.h"

namespace fw::kit {
namespace {

Vector2 Polar(float radius, float radians) {
    return Vector2(std::cos(radians), std::sin(radians)) * radius;
}

/// `point(t)` at `count` values of t, `step` apart from 0.
template <class Function>
auto Sampled(int count, float step, Function point) {
    std::vector<decltype(point(0.0f))> points;
    for (int i = 0; i < count; ++i) points.push_back(point(i * step));
    return points;
}

template <class Point>
std::vector<Point> CurveThrough(const std::vector<Point>& points, int steps) {
    const int last = static_cast<int>(points.size()) - 1;
    // Fewer than three points leave nothing to bend, and this also covers an empty list.
    if (last < 2) return points;
    // The slope at a point follows the line between its neighbours; at either end it uses the
    // single neighbour there is.
    const auto slopeAt = [&](int i) {
        const int before = std::max(i - 1, 0);
        const int after = std::min(i + 1, last);
        return (points[after] - points[before]) / static_cast<float>(after - before);
    };
    std::vector<Point> curve;
    for (int i = 0; i < last; ++i) {
        for (int step = 0; step < steps; ++step) {
            const float t = static_cast<float>(step) / steps;
            // A cubic that meets both points with their slopes, so neighbouring pieces join
            // without a kink. Four points in 3 steps give 3 * 3 + 1 = 10, as each piece leaves its
            // end to the next and the last point is added below.
            curve.push_back(Mix(points[i], points[i + 1], SmoothStep(0, 1, t)) +
                            (slopeAt(i) * (1 - t) - slopeAt(i + 1) * t) * (t * (1 - t)));
        }
    }
    curve.push_back(points.back());
    return curve;
}

}  // namespace

namespace outline {

Outline Circle(float radius, int points) {
    return Oval(2 * radius, 2 * radius, points);
}

Outline Oval(float width, float height, int points) {
    return Sampled(points, kTau / points, [=](float a) { return Polar(0.5f, a) * Vector2(width, height); });
}

Outline Rectangle(float width, float height, float cornerRadius, int cornerSteps) {
    const Vector2 half(width / 2, height / 2);
    const Outline corners{half, {-half.x, half.y}, -half, {half.x, -half.y}};
    return cornerRadius > 0 ? Rounded(corners, cornerRadius, cornerSteps) : corners;
}

Outline Star(float radius, int tips, float plumpness) {
    Outline star;
    for (int i = 0; i < 2 * tips; ++i)
        star.push_back(Polar(i % 2 ? radius * plumpness : radius, kPi / 2 + kPi * i / tips));
    return star;
}

Outline Heart(float width, int points) {
    // Each half is a round lobe, from the notch over the top and down its side, and a line to the tip.
    const int lobePoints = std::max(points / 2, 4);
    const float radius = 0.28f * width;
    const Vector2 center(width / 2 - radius, 0.17f * width);
    // The angle at which the lobe's circle crosses x = 0: acos(-0.22 / 0.28), about 142 degrees.
    // The two halves meet there.
    const float notch = std::acos(-center.x / radius);
    Outline heart{{0, -0.45f * width}};
    for (int i = 0; i < lobePoints; ++i) {
        heart.push_back(center + Polar(radius, Mix(Radians(-42), notch, i / (lobePoints - 1.0f))));
    }
    // Mirrors the right half backwards. Index 0, the tip, and index lobePoints, the notch, lie on
    // the axis and are not repeated, so 20 points stay 20.
    for (int i = lobePoints - 1; i > 0; --i) heart.push_back({-heart[i].x, heart[i].y});
    return heart;
}

Outline Petal(float width, float length, int points) {
    return Sampled(points, kTau / points, [=](float a) {
        // Goes from 0 to 1 and back over one turn. The width grows with it: at 110 degrees it is
        // about 0.67 and x about 0.51 of the width, which puts the broad part above the middle.
        const float rise = (1 - std::cos(a)) / 2;
        return Vector2(std::sin(a) * (0.25f + 0.44f * rise) * width, rise * length);
    });
}

Outline Leaf(float width, float length, int points) {
    return Sampled(points, 2.0f / points, [=](float t) {
        // The power pulls the widest place down: at t = 0.5 the height is 0.5 to the power 1.2,
        // about 0.44 of the length.
        return Vector2(std::sin(t * kPi) * width / 2, std::pow(PingPong(t, 1), 1.2f) * length);
    });
}

Outline Arch(float width, float height, int steps) {
    const float radius = width / 2;
    // An arch lower than half its width gets a flattened top instead of one that reaches below the
    // ground.
    const float rise = std::min(radius, height);
    Outline arch = Sampled(steps + 1, kPi / steps, [=](float a) {
        return Polar(1, a) * Vector2(radius, rise) + Vector2(0, height - rise);
    });
    // Without straight sides the curve already ends on the ground, and these corners would only
    // repeat its ends.
    if (height > rise) arch.insert(arch.end(), {{-radius, 0}, {radius, 0}});
    return arch;
}

Outline Scallop(float radius, int lobes, float depth, int pointsPerLobe) {
    return Sampled(lobes * pointsPerLobe, 1.0f / pointsPerLobe, [=](float t) {
        // Whole values of t are the notches, and the shift by half a lobe puts the middle of the
        // first lobe at the top. A power below 1 makes the lobes fuller: at t = 0.25 the sine of
        // 0.71 becomes 0.78.
        return Polar(radius - depth + depth * std::pow(std::abs(std::sin(t * kPi)), 0.7f),
                     kPi / 2 + (t - 0.5f) * kTau / lobes);
    });
}

Outline Frill(float width, float height, int lobes, int pointsPerLobe) {
    const float lobeWidth = width / lobes;
    // Half a lobe's width makes the lobes half circles, unless the strip is too short for that.
    const float drop = std::min(lobeWidth / 2, height * 0.8f);
    Outline frill = Sampled(lobes * pointsPerLobe + 1, 1, [=](float i) {
        // The added half keeps rounding from putting a join into the wrong lobe. With 3 points per
        // lobe, i = 4 gives lobe 1 and an angle of 60 degrees, a quarter of the way across it.
        const float lobe = std::floor((i + 0.5f) / pointsPerLobe);
        const float angle = (i / pointsPerLobe - lobe) * kPi;
        return Vector2((lobe + (1 - std::cos(angle)) / 2) * lobeWidth - width / 2,
                       drop - height - drop * std::sin(angle));
    });
    frill.insert(frill.end(), {{width / 2, 0}, {-width / 2, 0}});
    return frill;
}

Outline Crescent(float radius, int points) {
    const int steps = points / 2;
    const float horn = Radians(50);
    Outline moon =
        Sampled(steps + 1, 1.0f / steps, [=](float t) { return Polar(radius, Mix(horn, kTau - horn, t)); });
    const Vector2 bite(0.5f * radius, 0);
    const Vector2 toHorn = moon.front() - bite;
    // The inner edge is an arc about `bite` through both horns, here at about 79 degrees as seen
    // from that centre.
    const float biteHorn = std::atan2(toHorn.y, toHorn.x);
    // Runs back from the lower horn to the upper one, leaving out both ends because the outer arc
    // already has them.
    for (int i = 1; i < steps; ++i) {
        moon.push_back(
            bite + Polar(glm::length(toHorn), Mix(kTau - biteHorn, biteHorn, static_cast<float>(i) / steps)));
    }
    return moon;
}

Outline Rounded(const Outline& figure, float radius, int steps) {
    Outline rounded;
    const std::size_t count = figure.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Vector2& corner = figure[i];
        const auto towards = [&](const Vector2& other) {
            // Each cut takes at most 0.48 of a side, so that the cuts from its two ends cannot
            // cross. With radius 0.2, a side of 1 is cut at 0.2 but a side of 0.3 at 0.144.
            return Mix(corner, other, std::min(radius / glm::distance(corner, other), 0.48f));
        };
        const Vector2 from = towards(figure[(i + count - 1) % count]);
        const Vector2 to = towards(figure[(i + 1) % count]);
        for (int step = 0; step <= steps; ++step) {
            const float t = static_cast<float>(step) / steps;
            // Mixing twice gives a quadratic curve that leaves along one side and arrives along
            // the other, with the corner as its control point.
            rounded.push_back(Mix(Mix(from, corner, t), Mix(corner, to, t), t));
        }
    }
    return rounded;
}

Outline Inset(const Outline& figure, float distance) {
    const Outline around = Anticlockwise(figure);
    const std::size_t count = around.size();
    Outline inset;
    for (std::size_t i = 0; i < count; ++i) {
        const Vector2 in = Normalized(around[i] - around[(i + count - 1) % count]);
        const Vector2 out = Normalized(around[(i + 1) % count] - around[i]);
        // Held back at sharp corners, where the true mitre would shoot far away.
        const Vector2 mitre = (in + out) / std::max(1 + glm::dot(in, out), 0.4f);
        // A quarter turn to the left points inwards on an anticlockwise figure. For a square's
        // corner between (1, 0) and (0, 1) the mitre is (1, 1), which turns into (-1, 1), so both
        // sides move by exactly `distance`.
        inset.push_back(around[i] + Vector2(-mitre.y, mitre.x) * distance);
    }
    return inset;
}

Outline Anticlockwise(Outline figure) {
    float area = 0;
    for (std::size_t i = 0; i < figure.size(); ++i) {
        const Vector2& next = figure[(i + 1) % figure.size()];
        // Sums to twice the signed area, which is negative for a clockwise figure. Reversing also
        // changes which index each point has.
        area += figure[i].x * next.y - next.x * figure[i].y;
    }
    if (area < 0) std::ranges::reverse(figure);
    return figure;
}

Outline Smooth(const Outline& points, int steps) {
    return CurveThrough(points, steps);
}

}  // namespace outline

namespace path {

Path Smooth(const Path& points, int steps) {
    return CurveThrough(points, steps);
}

Path Arc(float radius, float fromDegrees, float toDegrees, int steps) {
    return Sampled(steps + 1, 1.0f / steps, [=](float t) {
        return Vector3(Polar(radius, Radians(Mix(fromDegrees, toDegrees, t))), 0);
    });
}

Path Helix(float bottomRadius, float topRadius, float height, float turns, int steps) {
    return Sampled(steps + 1, 1.0f / steps, [=](float t) {
        const Vector2 around = Polar(Mix(bottomRadius, topRadius, t), t * turns * kTau);
        return Vector3(around.x, t * height, around.y);
    });
}

Path Sag(const Vector3& from, const Vector3& to, float sag, int steps) {
    return Sampled(steps + 1, 1.0f / steps,
                   [&](float t) { return Mix(from, to, t) - kUp * (4 * sag * t * (1 - t)); });
}

Path Of(const Outline& figure) {
    Path points;
    for (const Vector2& point : figure) points.emplace_back(point, 0);
    return points;
}

}  // namespace path
}  // namespace fw::kit
