/*
 * Builds four playground pieces and lists them by id. Static parts are summed into one shape,
 * while the swing seat and the rocket are passed separately with a pivot and an amount of
 * movement. Such a moving part is modelled relative to its pivot, not to the ground. The slide's
 * bed and side rails come from one shared curve function, so they keep the same course.
 */
#include "content/buildings/parts/Parts.h"

namespace fw::content {
namespace {

using namespace kit;

Design Swing() {
    // The four points lie on a straight line; the inner ones only split the tube into thirds.
    // PaintFaces then colours the middle third, around height 0.92, differently from the ends.
    const Shape leg =
        Tube({{0.85f, 0, 0.6f}, {0.82f, 0.62f, 0.4f}, {0.79f, 1.23f, 0.2f}, {0.76f, 1.85f, 0}}, 0.06f, kTiny,
             Ends::Open)
            .PaintFaces([](const Vector3& p) { return std::abs(p.y - 0.92f) < 0.3f ? kSnow : kRose; });
    const Shape garland = Many(
        5, [](int i) { return Floret(0.15f, i % 2 ? kButter : kSnow).Move(0.3f * i - 0.6f, 1.88f, -0.1f); });
    const Shape frame = leg.MirrorX().MirrorZ() +
                        Tube({{-0.82f, 1.85f, 0}, {0.82f, 1.85f, 0}}, 0.085f, 6).Paint(kLeaf) + garland;
    // The seat hangs from the origin, so its heights are negative. With the pivot at 1.85, the
    // level of the beam, the board at -1.4 rests at 0.45.
    const Shape seat = Rod({0.36f, 0, 0}, {0.36f, -1.35f, 0}, 0.02f, 3).MirrorX().Paint(kSnow) +
                       RoundedBox({0.9f, 0.1f, 0.4f}, 0.04f).Paint(kViolet).Up(-1.4f) +
                       Extrude(outline::Heart(0.55f, 12), 0.06f).Paint(kLilac).Move(0, -1.08f, 0.17f);
    return Design(Plot(2, 2, kSand) + frame).Rocking(seat, kUp * 1.85f, kRight, 20);
}

Design PlayTent() {
    const Shape canvas = Lathe({{0.88f, 0}, {0.07f, 1.9f}}, kLow)
                             .Stripes({kTeal, kCream, kCream, kPeach, kCream, kRose}, 6)
                             .TurnY(22.5f);
    // The flap and stars are tilted by 21.5 degrees to lie on the canvas. That is the lean of a
    // flat panel's middle on an eight-sided cone that narrows by 0.81 over 1.9, so a change to the
    // cone's shape or sides needs a new angle.
    const Shape flap =
        Flat({{-0.34f, 0}, {0.34f, 0}, {0, 1.1f}}).Paint(kViolet) +
        Flat({{0.3f, 0}, {0.52f, 0.3f}, {0, 1.15f}}).Paint(kButter).Move(0, 0, -0.02f).MirrorX();
    const Shape poles = Rod({0, 1.6f, 0.12f}, {0, 2.3f, -0.2f}, 0.03f, 4).Ring(4).Paint(kWood);
    return Lawn(2, 2) + canvas + flap.TurnX(21.5f).Move(0, 0, -0.83f) +
           StarDecal(0.13f).TurnX(21.5f).Ring(4, 0.51f).TurnY(45).Up(0.8f) + poles +
           Flag(0.55f, kRose).Up(1.95f) + PlumpHeart(0.4f, kRose).TurnX(35).Move(0.68f, 0.2f, -0.72f);
}

Design Rocket() {
    // The colour changes at 1.7, which is also a profile point, so the border follows an edge of
    // the mesh.
    const Shape hull =
        Lathe({{0.3f, 0}, {0.52f, 0.5f}, {0.56f, 1.1f}, {0.44f, 1.7f}, {0.22f, 2.15f}, {0, 2.35f}}, kMedium)
            .PaintFaces([](const Vector3& p) { return p.y > 1.7f ? kCherry : kSnow; });
    const Shape fin =
        Extrude({{0.4f, 0.9f}, {0.4f, 0.2f}, {0.8f, -0.3f}, {0.88f, 0.3f}}, 0.12f, 0.03f).Paint(kCornflower);
    const Shape flame = Lathe({{0, -0.4f}, {0.24f, -0.1f}, {0.28f, 0.02f}}, kLow)
                            .Gradient(kButter.WithAlpha(0), kTangerine.WithAlpha(0));
    // A turn of 45 degrees puts the fins on the diagonals, leaving the front free for the porthole
    // and star. The fins start at x 0.4, inside the hull, so no gap shows at their roots.
    const Shape rocket = hull + fin.Ring(4).TurnY(45) + flame + OnRound(Porthole(0.22f, kGold), 0.57f, 1.2f) +
                         StarDecal(0.14f).TurnX(-8).Move(0, 0.65f, -0.53f) + Knob(0.08f).Up(2.38f);
    return Design(Plot(2, 2, kLilac) + RoundLedge(0.85f, 0.14f, kButter)).Bobbing(rocket, kUp * 0.55f, 0.08f);
}

Design Slide() {
    const Shape tower = Rod(kZero, kUp * 2.2f, 0.06f).Move(0.42f, 0, 0.42f).MirrorX().MirrorZ().Paint(kSnow) +
                        Box({1.05f, 0.12f, 1.05f}).Paint(kViolet).Up(1.15f) +
                        TentRoof(0.8f, 0.75f, kCornflower, kSnow, kLow).Up(2.25f) +
                        Flag(0.5f, kRose).Up(2.95f) +
                        (Box({0.84f, 0.4f, 0.05f}).Paint(kButter) + HeartDecal(0.26f).Move(0, 0.2f, -0.025f))
                            .Move(0, 1.3f, -0.44f);
    // Maps a position on the slide to a point. The start height of 1.27 is the platform's top,
    // 1.15 + 0.12, and the drop of 1.12 ends at 0.15. SmoothStep finishes at 0.95, so the last
    // stretch is level. Across 0 to 1 gives z -0.33 to 0.33.
    const auto chuteAt = [](float across, float along) {
        return Vector3(0.5f + 1.5f * along, 1.27f - 1.12f * SmoothStep(0, 0.95f, along),
                       (across - 0.5f) * 0.66f);
    };
    // Three strips share the width: strip 1 at u 0.5 gives (1 + 0.5) / 3 = 0.5, the centre line.
    // The colour indices are 0, 2 and 4.
    const Shape bed = Many(3, [&](int i) {
        return Surface(1, 6, [&](float u, float v) { return chuteAt((i + u) / 3, 1 - v); })
            .TwoSided()
            .Paint(kRainbow[2 * i]);
    });
    // The rail follows the bed's edge, raised by 0.05. One side is enough because the chute is
    // centred on z 0 and MirrorZ supplies the other, which must happen before the final shift.
    Path edge;
    for (int i = 0; i <= 6; ++i) edge.push_back(chuteAt(0, i / 6.0f) + kUp * 0.05f);
    // The rungs are centred on the rail's midpoint, about (0.62, -0.91), and their step of 0.27 up
    // and 0.168 back matches its slope of 1.25 to 0.78.
    const Shape ladder = Rod({0.25f, 0, -1.3f}, {0.25f, 1.25f, -0.52f}, 0.04f, 4).MirrorX().Paint(kTeal) +
                         Rod(-kRight * 0.25f, kRight * 0.25f, 0.035f, 3)
                             .Row(4, {0, 0.27f, 0.168f})
                             .Move(0, 0.62f, -0.91f)
                             .Paint(kSnow);
    const Shape bucket = Cone(0.14f, 0.25f, 7, 0.19f).Paint(kCherry);
    return Plot(3, 3, kSand) +
           (tower + bed + Tube(edge, 0.06f, 4, Ends::Flat).Paint(kSnow).MirrorZ() + ladder)
               .Move(-0.65f, 0, 0.45f) +
           bucket.Move(0.9f, 0.05f, -0.9f) + Dome(0.3f, 0.3f, 7).Paint(kBiscuit).Move(0.4f, 0, -0.85f);
}

}  // namespace

Designs Playthings() {
    return {
        {"BuildingAT37", Swing},
        {"BuildingAT41", PlayTent},
        {"BuildingAT43", Rocket},
        {"BuildingAT50", Slide},
    };
}

}  // namespace fw::content
