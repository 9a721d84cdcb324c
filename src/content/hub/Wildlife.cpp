// The small creatures of the hub's meadow.

#include "content/hub/Meadow.h"
#include "content/kit/Models.h"
#include "content/kit/Motions.h"
#include "content/kit/Shapes.h"

namespace fw::content {
namespace {

using namespace kit;

/// A node that goes round `center` for ever, with its +z ahead.
SceneNode* AddCircler(SceneNode* parent, std::string name, const Vector3& center, float radius,
                      float startDegrees, float degreesPerSecond) {
    SceneNode* pivot = Spin(AddNode(parent, std::move(name), center, {0, startDegrees, 0}), degreesPerSecond);
    // The side depends on the sense of the turn, so that +z leads either way: at 24 degrees a
    // second the body sits at -x of the pivot, at -28 it sits at +x.
    return AddNode(pivot, "Body", -kRight * std::copysign(radius, degreesPerSecond));
}

/// Lies flat and reaches from the body towards +x.
Shape ButterflyWing(const Color& color) {
    const Shape fore = Flat(outline::Petal(0.1f, 0.14f)).Gradient(Lighter(color, 0.6f), color).TurnZ(-58);
    const Shape hind = Flat(outline::Petal(0.08f, 0.1f)).Gradient(Lighter(color, 0.6f), color).TurnZ(-125);
    // The petals are first set upright, 58 and 125 degrees from +y towards +x. Laying them flat
    // brings +y to +z, so one points ahead and the other back. Both sides are needed, as the
    // beating wing shows each.
    return (fore + hind).TurnX(90).TwoSided();
}

/// Swims towards +z.
Shape Duck(const Color& feathers) {
    // The belly reaches down to 0.06 - 0.09 = -0.03, so it dips into water that is level with the
    // node.
    const Shape body = Ellipsoid({0.11f, 0.09f, 0.15f}, kLow).Up(0.06f) +
                       Sphere(0.08f, kLow).Move(0, 0.19f, 0.08f) +
                       Cone(0.06f, 0.12f, kTiny).TurnX(-55).Move(0, 0.08f, -0.1f);
    const Shape bill = Ellipsoid({0.04f, 0.018f, 0.045f}, kTiny).Paint(kTangerine).Move(0, 0.175f, 0.165f);
    // This is 0.077 from the middle of a head of radius 0.08, so about half of the eye stands out.
    const Shape eye = Sphere(0.014f, 4).Paint(kPlum).Move(0.055f, 0.21f, 0.13f);
    return body.Paint(feathers.WithAlpha(0.7f)) + bill + eye.MirrorX();
}

}  // namespace

void AddButterflies(SceneNode* parent) {
    struct Butterfly {
        Vector3 Center;
        float Radius;
        float DegreesPerSecond;
        Color Wings;
    };
    float phase = 0;
    for (const Butterfly& butterfly : {Butterfly{{-2.4f, 1.15f, 2.2f}, 1.1f, 24, kBerry},
                                       Butterfly{{2.7f, 1.05f, 1.8f}, 0.9f, -28, kTangerine},
                                       Butterfly{{1.0f, 0.3f, -1.0f}, 0.45f, 34, kCornflower}}) {
        // Gives 0.3, 0.6 and 0.9, so the three start at 108, 216 and 324 degrees and also bob and
        // flap out of step.
        phase += 0.3f;
        SceneNode* body = AddCircler(parent, "Butterfly", butterfly.Center, butterfly.Radius, 360 * phase,
                                     butterfly.DegreesPerSecond);
        // Nose up. The circling turns the pivot, which leaves the body's own angles free for this.
        body->SetLocalEuler({-30, 0, 0});
        Bob(body, 0.09f, 1.7f, phase);
        AddShape(body, "Trunk", Ellipsoid({0.012f, 0.012f, 0.055f}, kTiny).Paint(kPlum));
        for (const float side : {1.0f, -1.0f}) {
            SceneNode* wing =
                AddShape(body, "Wing", ButterflyWing(butterfly.Wings).Scale(side, 1, 1), "Unlit");
            // The sign mirrors the angle here and the swing below, so that both wings rise and
            // fall together.
            wing->SetLocalEuler({0, 0, 30 * side});
            Sway(wing, 42 * side, 0.38f, phase);
        }
    }
}

void AddDucks(SceneNode* parent, const Vector3& center, float radius) {
    constexpr float kDegreesPerSecond = 14;
    for (int place = 0; place < 3; ++place) {
        const bool isMother = place == 0;
        // The ducklings start at -26 and -52 degrees, behind a mother at 8, who gets a wider gap
        // for her size. They follow her only while the speed is positive.
        SceneNode* body =
            AddCircler(parent, "Duck", center, radius, isMother ? 8 : -26.0f * place, kDegreesPerSecond);
        SceneNode* duck =
            AddShape(body, "Model", Duck(isMother ? kSnow : kButter).Scale(isMother ? 1.3f : 0.75f));
        Sway(duck, 5, 1.6f, 0.3f * place);
    }
}

}  // namespace fw::content
