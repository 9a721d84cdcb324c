/*
 * Models a pony's forelock, mane and tail as one skinned garment. A style function calls the
 * Hairdresser's Lock, Curl, Braid and Bobble with paths around the skull and behind the hips; each
 * builds pieces, and Sew gives them skin weights, mirrors them if the breed parts its hair the
 * other way, and joins them to the rest. The constructor lays a cap of hair first, and Finish
 * moves the garment out, so it has to come last.
 */
#include "content/dresses/Motifs.h"
#include "content/dresses/Wardrobe.h"
#include "content/kit/Palette.h"
#include "content/kit/sculpt/Skinning.h"
#include "content/ponies/Figure.h"

namespace fw::content {
namespace {

using namespace kit::sculpt;
using namespace pony;

enum class Part { Forelock, Mane, Tail };

// Both profiles end in 0, so a lock closes to a point. The full width comes third of six here and
// fourth in kPlume, which makes a tail lock thickest nearer its tip.
const Profile kTapering = Swelling({0.4f, 0.88f, 1, 0.88f, 0.56f, 0});
const Profile kPlume = Swelling({0.35f, 0.62f, 0.92f, 1, 0.7f, 0});

// Hair is bound to the head or tail near its root and passes to another bone further out. For the
// mane the edges run from high to low, so the weight grows as the point sinks: at y = 0.82 it
// belongs to the head, at 0.7 to both equally and at 0.58 to kMane alone.
SkinWeights SkinOf(Part part, const Vector3& point) {
    if (part == Part::Forelock)
        return MixWeights(BoundTo(kHead), BoundTo(kForelock), SmoothStep(0.27f, 0.38f, point.z));
    if (part == Part::Mane)
        return MixWeights(BoundTo(kHead), BoundTo(kMane), SmoothStep(0.82f, 0.58f, point.y));
    // Within 0.08 of the tail's joint only kTail counts, and beyond 0.24 only the two lower bones,
    // which share a point at y = 0.37 equally.
    const float out = glm::distance(point, RestOf(kTail));
    const SkinWeights hanging =
        MixWeights(BoundTo(kTailMiddle), BoundTo(kTailTip), SmoothStep(0.47f, 0.27f, point.y));
    return MixWeights(BoundTo(kTail), hanging, SmoothStep(0.08f, 0.24f, out));
}

/// Lays hair on a pony whose mane falls to the right.
class Hairdresser {
public:
    explicit Hairdresser(const Breed& breed) : mBreed(breed) {
        mHair.Shader = kSolidShader;
        // Each lock has a glossy streak along it.
        const auto streak = [](Vector2 uv) {
            return Vector3(motif::Stroke(uv, {0.42f, 0.42f}, {0.42f, 0.2f}, 0.022f, 0.004f), 1, 1);
        };
        mHair.Pattern = {
            .Distances = streak, .Inks = {kWhite.WithAlpha(0.4f), kClear, kClear}, .Repeats = false};
        // A cap over the skull, so that no bare head shows between the locks. It reaches 26
        // degrees to either side in front, 50 about two thirds of the way back and some 42 at the
        // end. The front and side edges are sunk by 0.006 to hide the rim. As the first piece it
        // also gives the garment its key colour, Hair[0].
        Add(Part::Mane, 0,
            Loft(6, 6,
                 [](float u, float v) {
                     return OnSkull(Mix(52.0f, 215.0f, v),
                                    (2 * u - 1) * Mix(26.0f, 50.0f, std::sin(v * 2.4f)),
                                    u == 0 || u == 1 || v == 0 ? -0.006f : 0.022f);
                 }),
            false);
    }

    /// A thick lock that lies against the head, or stands broadside in a tail.
    void Lock(Part part, int shade, float width, std::vector<Vector3> path, int rings = 9) {
        // Facing away from the head keeps a lock flat against it. Above the head's centre that
        // direction points out and up; below it the height cancels out, so hanging hair faces
        // level outwards.
        const auto facing = [part](const Vector3& point) {
            if (part == Part::Tail) return kRight;
            return point - Vector3(0, std::min(point.y, kHeadCenter.y), kHeadCenter.z);
        };
        const Profile& swell = part == Part::Tail ? kPlume : kTapering;
        Add(part, shade,
            Strand(Through(std::move(path)), [&](float t) { return width * swell(t); },
                   {width > 0.077f ? 7 : 6, rings,
                    part == Part::Tail   ? 0.9f
                    : part == Part::Mane ? 0.78f
                                         : 0.62f,
                    facing}));
    }

    /// A lock that hangs along `path` and then rolls up towards `outwards`.
    void Curl(Part part, int shade, float width, std::vector<Vector3> path, const Vector3& outwards,
              float roll) {
        // The hub lies one roll beyond the end of the path. The added points go below it, outside
        // it and above it, at 0.95, 0.86 and 0.63 rolls from it, so the curl winds inwards. With a
        // roll of 0.066 and a path that ends at y = 0.62, the lowest point is at 0.557. The path
        // needs at least one point, and `outwards` has to be of unit length.
        const Vector3 hub = path.back() + outwards * roll;
        for (const Vector2& turn : {Vector2(0, -0.95f), Vector2(0.85f, -0.1f), Vector2(0.3f, 0.55f)})
            path.push_back(hub + (outwards * turn.x + kUp * turn.y) * roll);
        const Profile swell = Swelling({0.45f, 0.95f, 1, 0.78f, 0.56f, 0.42f, 0});
        // A fixed axis, square to the plane of the roll, keeps the strand from twisting as its
        // path turns round.
        const Vector3 axis = glm::cross(outwards, kUp);
        Add(part, shade,
            Strand(Through(std::move(path)), [&](float t) { return width * swell(t); },
                   {6, 15, 0.95f, [&](const Vector3&) { return axis; }}));
    }

    /// Links that lean left and right in turn, in all the hair's colours.
    void Braid(Part part, const Curve& path, int links, float girth) {
        for (int link = 0; link < links; ++link) {
            // Links sit in the middle of equal shares of the path: six of them run from t = 0.083
            // to 0.917 and shrink from 0.975 to 0.725 of the girth. The next line looks ahead by
            // 0.02, which stays on the path for up to 25 links.
            const float t = (link + 0.5f) / links, size = girth * (1 - 0.3f * t);
            const Quaternion along = FromToRotation(-kUp, path(t + 0.02f) - path(t));
            const float lean = link % 2 == 0 ? 1 : -1;
            Add(part, link % 3,
                Moved(Egg(Vector3(0.9f, 1.4f, 0.85f) * size, 7), path(t) + Vector3(0, 0, 0.2f * size * lean),
                      along * FromEuler(32 * lean, 0, 0)),
                false);
        }
    }

    // Goes straight to Sew, since Add would give it a hair colour; Untinted keeps the hoof colour
    // when the hair is tinted.
    void Bobble(Part part, const Vector3& center, float radius) {
        Sew(part, Dyed(Moved(Egg(Vector3(radius), 6), center), Untinted(mBreed.Hooves)));
    }

    Garment Finish() { return std::move(mHair); }

private:
    void Add(Part part, int shade, MeshData piece, bool isGlossy = true) {
        const Color& tone = mBreed.Hair[shade];
        piece = Dyed(std::move(piece), isGlossy ? Printed(tone) : Fabric(tone));
        for (std::size_t i = 0; i < piece.Colors.size(); ++i) {
            const Vector3 away =
                Normalized(piece.Positions[i] - (part == Part::Tail ? RestOf(kHips) : kHeadCenter));
            // This must follow Dyed, which resets the alpha. A normal that points away from the
            // head or hips gets 1, one at right angles to that about 0.77 and one that points
            // straight back about 0.01, so the undersides of locks get little light.
            piece.Colors[i].a = SmoothStep(-1.1f, 0.5f, glm::dot(piece.Normals[i], away));
        }
        Sew(part, std::move(piece));
    }

    // All hair passes through here, so Skin gets one entry for each position. The weights are
    // taken before mirroring, so both partings get the same ones. A parting of 0 or less mirrors
    // the piece.
    void Sew(Part part, MeshData piece) {
        for (const Vector3& point : piece.Positions) piece.Skin.push_back(SkinOf(part, point));
        mHair.Add(mBreed.Parting > 0 ? piece : Mirrored(piece));
    }

    // Only a reference, so the breed has to outlive the Hairdresser.
    const Breed& mBreed;
    Garment mHair;
};

const Vector3 kDock{0, 0.5f, -0.27f};

// Two locks sweep across to the mane's side, ending at 52 and 56 degrees, and the third goes the
// other way to -56.
void SweptForelock(Hairdresser& hair) {
    hair.Lock(Part::Forelock, 0, 0.074f,
              {OnSkull(104, -10, -0.01f), OnSkull(76, -10, 0.02f), OnSkull(50, 2, 0.02f),
               OnSkull(39, 26, 0.016f), OnSkull(46, 52, 0.03f)},
              11);
    hair.Lock(Part::Forelock, 1, 0.056f,
              {OnSkull(104, 6, -0.01f), OnSkull(82, 10, 0.026f), OnSkull(64, 24, 0.026f),
               OnSkull(62, 42, 0.02f), OnSkull(70, 56, 0.05f)},
              7);
    hair.Lock(Part::Forelock, 2, 0.05f,
              {OnSkull(84, -6, -0.01f), OnSkull(64, -18, 0.006f), OnSkull(50, -34, 0.008f),
               OnSkull(48, -56, 0.008f)},
              7);
}

void Tufts(Hairdresser& hair) {
    // The middle tuft takes the main shade, since (1 + 2) % 3 is 0, and is the widest. The added 8
    // sweeps all three to one side: they end at -22, 8 and 38 degrees.
    for (int tuft = 0; tuft < 3; ++tuft) {
        const float aside = 20.0f * (tuft - 1);
        hair.Lock(Part::Forelock, (tuft + 2) % 3, tuft == 1 ? 0.066f : 0.05f,
                  {OnSkull(92, aside * 0.4f, -0.01f), OnSkull(66, aside * 0.8f, 0.03f),
                   OnSkull(46, aside, 0.032f), OnSkull(tuft == 1 ? 33 : 40, aside * 1.5f + 8, 0.07f)},
                  6);
    }
    // Five tufts run from 112 to 208 degrees over the head and lean to either side in turn; the
    // last lift of 0.15 makes their tips stand off.
    for (int tuft = 0; tuft < 5; ++tuft) {
        const float over = 112.0f + 24 * tuft, aside = tuft % 2 == 0 ? 9 : -9;
        hair.Lock(Part::Mane, tuft % 3, 0.078f,
                  {OnSkull(over - 6, 0, -0.03f), OnSkull(over + 8, aside, 0.04f),
                   OnSkull(over + 20, aside * 1.5f, 0.085f), OnSkull(over + 20, aside * 2, 0.15f)},
                  6);
    }
    hair.Lock(Part::Tail, 0, 0.095f,
              {kDock, {0, 0.57f, -0.39f}, {0, 0.57f, -0.52f}, {0, 0.6f, -0.62f}, {0, 0.7f, -0.66f}});
    hair.Lock(Part::Tail, 1, 0.075f,
              {kDock,
               {0.03f, 0.53f, -0.39f},
               {0.04f, 0.47f, -0.5f},
               {0.04f, 0.46f, -0.6f},
               {0.03f, 0.51f, -0.68f}});
    hair.Lock(Part::Tail, 2, 0.06f,
              {kDock,
               {-0.03f, 0.52f, -0.38f},
               {-0.04f, 0.44f, -0.47f},
               {-0.03f, 0.36f, -0.52f},
               {-0.02f, 0.34f, -0.6f}});
}

void Waves(Hairdresser& hair) {
    SweptForelock(hair);
    hair.Lock(Part::Mane, 0, 0.08f,
              {OnSkull(112, 0, -0.01f),
               OnSkull(138, 34, 0.032f),
               {0.232f, 0.79f, 0.11f},
               {0.205f, 0.67f, 0.1f},
               {0.225f, 0.59f, 0.07f},
               {0.315f, 0.6f, 0.03f}},
              13);
    hair.Lock(Part::Mane, 1, 0.076f,
              {OnSkull(116, -6, -0.01f),
               OnSkull(146, 12, 0.04f),
               OnSkull(180, 28, 0.055f),
               {0.125f, 0.67f, 0.01f},
               {0.17f, 0.6f, -0.02f},
               {0.24f, 0.61f, -0.07f}},
              10);
    hair.Lock(Part::Mane, 2, 0.07f,
              {OnSkull(118, -8, -0.01f),
               OnSkull(150, -12, 0.035f),
               OnSkull(184, -4, 0.05f),
               {0.01f, 0.67f, -0.02f},
               {0.03f, 0.64f, -0.1f}});
    // The only mane lock of this style that hangs down the far side, where x is negative.
    hair.Lock(Part::Mane, 1, 0.074f,
              {OnSkull(116, -6, -0.01f),
               OnSkull(142, -34, 0.028f),
               {-0.205f, 0.79f, 0.08f},
               {-0.185f, 0.68f, 0.07f},
               {-0.275f, 0.645f, 0.03f}},
              11);
    hair.Lock(Part::Tail, 0, 0.092f,
              {kDock,
               {0, 0.6f, -0.4f},
               {0, 0.55f, -0.54f},
               {0, 0.37f, -0.57f},
               {0, 0.22f, -0.58f},
               {0, 0.19f, -0.72f}},
              14);
    hair.Lock(Part::Tail, 1, 0.072f,
              {kDock,
               {0.04f, 0.56f, -0.39f},
               {0.075f, 0.5f, -0.5f},
               {0.085f, 0.35f, -0.53f},
               {0.075f, 0.22f, -0.53f},
               {0.13f, 0.16f, -0.61f}},
              9);
    hair.Lock(Part::Tail, 2, 0.068f,
              {kDock,
               {-0.04f, 0.56f, -0.39f},
               {-0.075f, 0.51f, -0.5f},
               {-0.085f, 0.38f, -0.52f},
               {-0.08f, 0.27f, -0.52f},
               {-0.14f, 0.21f, -0.58f}},
              9);
}

void Curls(Hairdresser& hair) {
    hair.Lock(Part::Forelock, 0, 0.072f,
              {OnSkull(104, -4, -0.01f), OnSkull(78, -6, 0.018f), OnSkull(54, 0, 0.02f),
               OnSkull(42, 20, 0.018f), OnSkull(43, 40, 0.022f), OnSkull(58, 52, 0.05f)},
              13);
    hair.Lock(Part::Forelock, 1, 0.056f,
              {OnSkull(100, -4, -0.01f), OnSkull(74, -16, 0.016f), OnSkull(54, -30, 0.014f),
               OnSkull(48, -52, 0.016f)},
              8);
    hair.Curl(
        Part::Mane, 0, 0.076f,
        {OnSkull(118, 4, -0.01f), OnSkull(150, 40, 0.03f), {0.195f, 0.74f, 0.08f}, {0.185f, 0.62f, 0.1f}},
        Normalized(Vector3(1, 0, 0.25f)), 0.066f);
    hair.Curl(
        Part::Mane, 1, 0.07f,
        {OnSkull(118, -4, -0.01f), OnSkull(148, -38, 0.028f), {-0.19f, 0.78f, 0.08f}, {-0.185f, 0.68f, 0.1f}},
        Normalized(Vector3(-1, 0, 0.25f)), 0.056f);
    hair.Curl(Part::Mane, 2, 0.08f,
              {OnSkull(112, 0, -0.01f), OnSkull(146, 0, 0.03f), OnSkull(178, 0, 0.035f), {0, 0.71f, 0.01f}},
              -kForward, 0.056f);
    hair.Curl(Part::Tail, 0, 0.1f, {kDock, {0, 0.6f, -0.41f}, {0, 0.52f, -0.53f}, {0, 0.34f, -0.53f}},
              -kForward, 0.1f);
    hair.Lock(Part::Tail, 1, 0.072f,
              {kDock,
               {0.04f, 0.56f, -0.39f},
               {0.075f, 0.47f, -0.48f},
               {0.075f, 0.31f, -0.48f},
               {0.07f, 0.18f, -0.52f},
               {0.11f, 0.16f, -0.62f}},
              9);
}

void Braids(Hairdresser& hair) {
    SweptForelock(hair);
    // Draws the hair from the far side across the back of the head to where the braid begins.
    hair.Lock(Part::Mane, 1, 0.09f,
              {OnSkull(108, -14, -0.01f), OnSkull(146, -18, 0.025f), OnSkull(180, 6, 0.03f),
               OnSkull(196, 46, 0.02f)},
              6);
    hair.Braid(Part::Mane,
               Through({OnSkull(140, 34, 0.01f),
                        OnSkull(186, 56, 0.035f),
                        {0.205f, 0.62f, 0.13f},
                        {0.215f, 0.49f, 0.17f}}),
               6, 0.072f);
    // The bobble hides the joint: the braid ends just above it, and the loose tip starts at its
    // very centre.
    hair.Bobble(Part::Mane, {0.217f, 0.47f, 0.175f}, 0.034f);
    hair.Lock(Part::Mane, 0, 0.046f, {{0.217f, 0.47f, 0.175f}, {0.225f, 0.4f, 0.19f}, {0.26f, 0.34f, 0.22f}},
              4);
    hair.Braid(Part::Tail, Through({kDock, {0, 0.575f, -0.42f}, {0, 0.49f, -0.53f}, {0, 0.33f, -0.55f}}), 6,
               0.094f);
    hair.Bobble(Part::Tail, {0, 0.3f, -0.55f}, 0.042f);
    hair.Lock(Part::Tail, 0, 0.062f, {{0, 0.31f, -0.55f}, {0, 0.2f, -0.56f}, {0, 0.12f, -0.64f}}, 6);
}

void Bunches(Hairdresser& hair) {
    for (int lock = 0; lock < 4; ++lock) {
        // Gives -28.5, -9.5, 9.5 and 28.5 degrees; the outer two, locks 0 and 3, take the second
        // shade.
        const float aside = 19 * (lock - 1.5f);
        hair.Lock(Part::Forelock, lock % 3 == 0 ? 1 : 0, 0.052f,
                  {OnSkull(96, aside * 0.3f, -0.01f), OnSkull(68, aside * 0.8f, 0.024f),
                   OnSkull(48, aside, 0.024f), OnSkull(31, aside * 0.9f, 0.008f)},
                  5);
    }
    for (float side : {-1.0f, 1.0f}) {
        // `flip` mirrors the points of a path and not a finished mesh, so each strand is built the
        // right way round on both sides; OnSkull is mirrored through its angle instead.
        const Vector3 tie = OnSkull(150, 52 * side, 0.02f), flip(side, 1, 1);
        hair.Bobble(Part::Mane, tie, 0.042f);
        hair.Lock(Part::Mane, 0, 0.085f,
                  {tie, Vector3(0.28f, 0.87f, 0.06f) * flip, Vector3(0.32f, 0.73f, 0.06f) * flip,
                   Vector3(0.3f, 0.61f, 0.08f) * flip, Vector3(0.37f, 0.54f, 0.1f) * flip});
        hair.Lock(Part::Mane, 2, 0.058f,
                  {tie, Vector3(0.24f, 0.83f, 0.02f) * flip, Vector3(0.255f, 0.71f, 0.01f) * flip,
                   Vector3(0.22f, 0.6f, 0.03f) * flip},
                  6);
    }
    hair.Bobble(Part::Tail, {0, 0.555f, -0.315f}, 0.048f);
    hair.Lock(Part::Tail, 0, 0.09f,
              {kDock, {0, 0.66f, -0.38f}, {0, 0.67f, -0.53f}, {0, 0.51f, -0.61f}, {0, 0.33f, -0.55f}}, 10);
    hair.Lock(Part::Tail, 2, 0.07f,
              {kDock, {0, 0.6f, -0.38f}, {0, 0.57f, -0.48f}, {0, 0.44f, -0.51f}, {0, 0.3f, -0.47f}});
}

}  // namespace

// The number has to be from 1 to 5, as it indexes the table directly.
Garment MakeHair(int number, const Breed& breed) {
    constexpr void (*kStyles[])(Hairdresser&) = {Tufts, Waves, Curls, Braids, Bunches};
    Hairdresser hair(breed);
    kStyles[number - 1](hair);
    return hair.Finish();
}

}  // namespace fw::content
