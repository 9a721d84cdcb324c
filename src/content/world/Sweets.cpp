/*
 * Registers five collectable sweets and the burst named "Step". The shape functions return
 * geometry alone, and RegisterSweet wraps each in the same tree of nodes when its template is
 * built. The collider is on the root while the model, glitter and bubble hang from the moving
 * "Sweet" node, so the place to catch it stays still as the sweet bobs.
 */
#include "content/world/Sweets.h"

#include "content/kit/Models.h"
#include "content/kit/Motions.h"
#include "content/kit/Shapes.h"
#include "content/kit/Sparkles.h"
#include "content/world/Valley.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Resources.h"

namespace fw::content {
namespace {

using namespace kit;

/// Sweets are modelled about one unit across.
constexpr float kSweetScale = 1.5f;
constexpr float kBubbleRadius = 1.35f;
// Smaller than the bubble, so a sweet is caught only once something reaches well inside it.
constexpr float kCatchRadius = 0.9f;

Shape Lollipop() {
    const Shape head =
        Ellipsoid({0.46f, 0.15f, 0.46f}).Wedges({kRose, kSnow, kButter, kSnow, kSky, kSnow}, 12);
    // Turns each point about the y axis by 170 degrees per unit of distance from it: none in the
    // middle and about 78 at the rim of 0.46, which bends the wedges into a spiral. It must happen
    // before the head is stood up, while y is still its axis.
    const Shape swirl =
        head.Warp([](const Vector3& p) { return FromEuler(0, 170 * std::hypot(p.x, p.z), 0) * p; });
    const Shape bow = Cone(0.11f, 0.22f, kTiny).Up(-0.22f).TurnZ(90).MirrorX().Paint(kViolet);
    return (swirl.TurnX(-90).Up(0.2f) + Rod({0, -0.75f, 0}, kZero, 0.045f).Paint(kSnow) + bow.Up(-0.36f))
        .TurnZ(-12);
}

Shape Bonbon() {
    const Shape middle = Ellipsoid({0.32f, 0.4f, 0.32f}).Stripes({kCherry, kSnow}, 5);
    const Shape twist =
        Cone(0.04f, 0.36f, kLow, 0.3f).Scale(1, 1, 0.5f).Gradient(kTangerine, kButter).Up(0.34f);
    // One twisted end is modelled at the top, and a half turn about the middle makes the other.
    return (middle + twist + twist.TurnZ(180)).TurnZ(-68);
}

Shape Cupcake() {
    const Shape cup = Cone(0.28f, 0.38f, 16, 0.42f).Wedges({kCornflower, kSky}, 16);
    const Shape cream =
        Tube(path::Helix(0.3f, 0.02f, 0.34f, 2.2f, 16), {0.17f, 0.16f, 0.1f}).Gradient(kRose, kBlush);
    return (cup + cream.Up(0.42f) + Sphere(0.12f, kLow).Paint(kCherry).Up(0.94f)).Centered();
}

Shape Doughnut() {
    const Shape dough = Torus(0.33f, 0.19f).Paint(kBiscuit);
    // Slightly thicker than the dough and cut to its upper half, so the icing covers the top and
    // the dough shows below.
    const Shape icing = Torus(0.33f, 0.205f).Above(0).Paint(kBerry).Up(0.01f);
    // The first turn spins a sprinkle on the spot, the move takes it out to the ring, and the
    // second carries it round. Nine steps of 40 degrees close the circle, with distances of 0.39
    // and 0.28 in turn.
    const Shape sprinkles = Many(9, [](int i) {
        return Box({0.12f, 0.04f, 0.04f})
            .Paint(i % 3 == 0   ? kSnow
                   : i % 3 == 1 ? kButter
                                : kSky)
            .TurnY(70.0f * i)
            .Move(0, 0.18f, i % 2 ? 0.28f : 0.39f)
            .TurnY(40.0f * i);
    });
    return (dough + icing + sprinkles).TurnX(-55);
}

Shape IceCream() {
    const Shape wafer = Cone(0.26f, 0.62f, kLow).TurnZ(180).Stripes({kBiscuit, kTangerine}, 5);
    const auto scoop = [](float radius, const Color& color) {
        return (Dome(radius, radius * 1.25f, 10) +
                Slab(outline::Scallop(radius * 1.15f, 7, 0.06f, 2), 0.1f).Up(-0.03f))
            .Paint(color);
    };
    return (wafer + scoop(0.3f, kLilac) + scoop(0.26f, kRose).Up(0.3f) +
            Sphere(0.09f, kTiny).Paint(kCherry).Up(0.68f))
        .TurnZ(14);
}

void RegisterSweet(const std::string& name, Shape (*make)()) {
    // `name` is a reference, so the builder takes a copy that lasts after this call has returned.
    Resources::RegisterTemplate(
        "Entities/Items/NodeTemplate/MainTrigger/" + name, [name, make](SceneNode& root) {
            root.Add<SphereCollider>()->SetRadius(kCatchRadius);
            SceneNode* sweet = AddModel(&root, "Sweet", name,
                                        [make] { return make().Scale(kSweetScale).ShadedAloft(0.5f); });
            // Pickups that appear together must not move in step.
            const float phase = Repeat(root.Position().x * 0.37f, 1);
            Bob(Sway(Place(sweet, {0, 0.3f, 0}), 30, 2.6f, phase, kUp), 0.14f, 1.8f, phase);
            AddEffect(*AddNode(sweet, "Glitter"), {Glitter(1.4f, 5, 0.55f)});
            AddModel(
                sweet, "Bubble", "World/Bubble", [] { return Sphere(kBubbleRadius, 24); }, "Bubble")
                ->Get<MeshRenderer>()
                ->KeepsDetail = true;
            // Hung from the root, so it does not bob, and lowered by the flight height. It meets
            // the ground only if the root is at that height.
            AddBlobShadow(AddNode(&root, "Below", {0, -valley::kFlightHeight, 0}), 0.7f);
        });
}

}  // namespace

void RegisterSweets() {
    RegisterSweet("MainTrigger_01", Lollipop);
    RegisterSweet("MainTrigger_02", Bonbon);
    RegisterSweet("MainTrigger_03", Cupcake);
    RegisterSweet("MainTrigger_05", Doughnut);
    RegisterSweet("MainTrigger_07", IceCream);
    RegisterEffect("Step", [] {
        return std::vector{Burst(Motif::Star, 14, 2.6f, 0.65f, kCandyColors),
                           Swell(Motif::Ring, 4.5f, kButter)};
    });
}

}  // namespace fw::content
