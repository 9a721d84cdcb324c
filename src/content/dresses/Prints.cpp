/*
 * Makes each print from a function that turns a point into three distances, one per ink, and the
 * three colours that go with them. OneInk and TwoInks fill the places they don't need with a
 * distance of 1 and a clear colour, while Strewn sets one motif on a staggered grid. A print has
 * to match itself at opposite edges of the unit square, so lines and waves come in whole numbers
 * per square.
 */
#include "content/dresses/Prints.h"

#include "content/dresses/Motifs.h"
#include "content/kit/Palette.h"

namespace fw::content::print {
namespace {

using namespace motif;

Print OneInk(const Color& ink, std::function<float(Vector2)> distance) {
    return {[distance = std::move(distance)](Vector2 at) { return Vector3(distance(at), 1, 1); },
            {ink, kClear, kClear}};
}

// `distances` is a plain function pointer, so the lambdas passed here can't capture anything.
Print TwoInks(const Color& first, const Color& second, Vector2 (*distances)(Vector2)) {
    return {[distances](Vector2 at) { return Vector3(distances(at), 1); }, {first, second, kClear}};
}

// Neighbours on the grid are about 0.71 apart, so a shape that reached further than 0.35 would be
// cut off halfway to the next.
Print Strewn(const Color& ink, float (*shape)(Vector2, float), float radius) {
    return OneInk(ink, [=](Vector2 at) { return shape(Staggered(at), radius); });
}

/// The offset from the nearest corner of a unit square.
Vector2 FromCorner(Vector2 at) {
    return at - glm::round(at);
}

}  // namespace

Print Dots(const Color& ink) {
    return Strewn(ink, Disc, 0.16f);
}

Print Hearts(const Color& ink) {
    return Strewn(ink, Heart, 0.22f);
}

Print Stars(const Color& ink) {
    return Strewn(ink, Star, 0.25f);
}

Print Snowflakes(const Color& ink) {
    return Strewn(ink, Snowflake, 0.3f);
}

Print Raindrops(const Color& ink) {
    return Strewn(ink, Drop, 0.2f);
}

Print Clouds(const Color& ink) {
    return Strewn(ink, Cloud, 0.3f);
}

Print Pips(const Color& ink) {
    // Doubling the point halves the motif, so the distance is halved too and stays true to the
    // square.
    return OneInk(ink, [](Vector2 at) { return Drop(Staggered(at * 2.0f), 0.17f) / 2; });
}

Print Daisies(const Color& petals, const Color& middles) {
    return TwoInks(petals, middles, [](Vector2 at) {
        return Vector2(Blossom(Staggered(at), 0.26f), Disc(Staggered(at), 0.08f));
    });
}

Print NightSky(const Color& moons, const Color& stars) {
    // The moon is not wrapped, so it counts on points within the unit square. The star is: a
    // quarter shows in each corner, and the quarters join up between tiles.
    return TwoInks(moons, stars,
                   [](Vector2 at) { return Vector2(Moon(at - 0.5f, 0.23f), Star(FromCorner(at), 0.17f)); });
}

Print Sprinkles(const Color& first, const Color& second, const Color& third) {
    const auto distances = [](Vector2 at) {
        const auto grain = [&](Vector2 center, Vector2 half) {
            // Wrapping the offset brings a grain that crosses one edge back in at the opposite
            // one.
            return Stroke(FromCorner(at - center), -half, half, 0.05f, 0.05f);
        };
        return Vector3(grain({0.2f, 0.2f}, {0.08f, 0.06f}), grain({0.7f, 0.4f}, {-0.05f, 0.09f}),
                       grain({0.35f, 0.75f}, {0.1f, -0.03f}));
    };
    return {distances, {first, second, third}};
}

Print Bars(const Color& ink) {
    return OneInk(ink, [](Vector2 at) { return Stripes(at.x, 0.45f); });
}

Print Hoops(const Color& ink) {
    return OneInk(ink, [](Vector2 at) { return Stripes(at.y * 2, 0.45f) / 2; });
}

Print Candy(const Color& ink) {
    return OneInk(ink, [](Vector2 at) { return Stripes(at.x + at.y, 0.45f); });
}

Print Rainbow() {
    const auto distances = [](Vector2 at) {
        // The bands all start at the bottom and end at 0.75, 0.5 and 0.25. With later inks on top
        // each shows a quarter, and the top quarter stays bare cloth.
        return Vector3(Stripes(at.y - 0.375f, 0.75f), Stripes(at.y - 0.25f, 0.5f),
                       Stripes(at.y - 0.125f, 0.25f));
    };
    return {distances, {kit::kButter, kit::kMint, kit::kSky}};
}

Print Zigzag(const Color& first, const Color& second) {
    return TwoInks(first, second, [](Vector2 at) {
        // The dots repeat twice upwards; dividing the wrapped offset by (1, 2) undoes the stretch,
        // so they stay round.
        return Vector2(Stripes(at.x + PingPong(at.y, 0.25f), 0.24f),
                       Disc(FromCorner((at - Vector2(0.38f, 0.25f)) * Vector2(1, 2)) / Vector2(1, 2), 0.09f));
    });
}

Print Waves(const Color& ink) {
    return OneInk(ink, [](Vector2 at) { return Stripes(at.y * 2 + 0.2f * std::sin(at.x * kTau), 0.3f) / 2; });
}

Print Gingham(const Color& ink) {
    return TwoInks(ink.WithAlpha(0.55f), ink.WithAlpha(0.55f), [](Vector2 at) {
        return Vector2(Stripes(at.x * 2, 0.5f), Stripes(at.y * 2, 0.5f)) / 2.0f;
    });
}

Print Tartan(const Color& broad, const Color& fine) {
    const auto distances = [](Vector2 at) {
        return Vector3(Stripes(at.x, 0.4f), Stripes(at.y, 0.4f),
                       std::min(Stripes(at.x + 0.5f, 0.07f), Stripes(at.y + 0.5f, 0.07f)));
    };
    return {distances, {broad.WithAlpha(0.55f), broad.WithAlpha(0.55f), fine}};
}

Print Harlequin(const Color& ink) {
    return OneInk(ink, [](Vector2 at) { return Diamond(at - 0.5f, Vector2(0.5f)); });
}

Print Quilt(const Color& seams, const Color& studs) {
    return TwoInks(seams, studs, [](Vector2 at) {
        // Studs fall where the seams cross, at the corners and middle of the square.
        return Vector2(std::min(Stripes(at.x + at.y, 0.08f), Stripes(at.x - at.y, 0.08f)),
                       Disc(Staggered(at), 0.075f));
    });
}

Print Scales(const Color& ink) {
    return OneInk(ink, [](Vector2 at) {
        const float row = std::floor(at.y * 2);
        const Vector2 fromTop(Repeat(at.x + row / 2, 1) - 0.5f, at.y - (row + 1) / 2);
        // Offsets run down from the top of a row, so only the lower half of the ring shows. The
        // factor 1.1 keeps its outer edge at 0.54 / 1.1 = 0.49, within the row's height of 0.5.
        return Ring(fromTop * Vector2(1, 1.1f), 0.49f, 0.05f);
    });
}

}  // namespace fw::content::print
