/*
 * Builds a gift with a loose lid and a gem chest with a hinged one. Shape functions merge painted
 * solids into one mesh for each body and lid, and AddModel runs them only when their key has no
 * mesh yet. The animated boxes hang "Model" and "Lid" below a tilted stand and hand two clips to a
 * ClipPlayer. Clips find nodes by name and write local transforms, so names, resting places and
 * first keys must agree.
 */
#include "content/interface/Treasures.h"

#include "content/kit/Models.h"
#include "content/kit/Shapes.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/math/Random.h"

namespace fw::content {
namespace {

using namespace kit;

constexpr Vector3 kGiftSize{0.46f, 0.36f, 0.46f};
constexpr Vector3 kChestSize{0.62f, 0.28f, 0.4f};
constexpr Vector3 kLidOpen{122, 0, 0};

/// Two ribbons that cross over a box of that size.
Shape Ribbons(const Vector3& size) {
    const Shape band = RoundedBox({0.11f, size.y + 0.008f, size.z + 0.016f}, 0.02f, 2).Paint(kBerry) +
                       RoundedBox({0.04f, size.y + 0.012f, size.z + 0.022f}, 0.018f, 2).Paint(kBlush);
    // size.x is not read: the second band is the first one turned, which fits only boxes with
    // equal x and z.
    return band + band.TurnY(90);
}

Shape GiftBody() {
    const Shape star = Puffy(outline::Rounded(outline::Star(0.042f), 0.008f), 0.02f, 1).Paint(kButter);
    const Shape dot = Ellipsoid({0.022f, 0.022f, 0.008f}, kLow).Paint(kSnow);
    // Laid out for one side, clear of the ribbon, whose edge is at x = 0.055. Ring(4, ...) below
    // repeats it on the four sides, at half the box's depth from the middle.
    const Shape pattern =
        star.At({{-0.135f, 0.2f, 0}, {0.135f, 0.1f, 0}}) + dot.At({{-0.135f, 0.08f, 0}, {0.135f, 0.22f, 0}});
    // Tissue paper that the lid hides.
    const Shape inside = Puffy(outline::Scallop(0.215f, 9, 0.045f), 0.07f, 3)
                             .TurnX(90)
                             .Up(kGiftSize.y + 0.008f)
                             .Paint([](const Vector3& at) {
                                 return Mix(kSnow, kRose, glm::length(Vector2(at.x, at.z)) / 0.26f);
                             });
    return RoundedBox(kGiftSize, 0.03f, 2).Gradient(kCornflower, kSky) + Ribbons(kGiftSize) +
           pattern.Ring(4, kGiftSize.z / 2) + inside;
}

Shape GiftLid() {
    const Vector3 size(0.53f, 0.11f, 0.53f);
    const Shape loop =
        Loop(path::Of(outline::Petal(0.15f, 0.22f, 14)), 0.026f, 8).Scale(1, 1, 2.2f).TurnZ(-58);
    const Shape tail = Tube(path::Smooth({{0, 0, 0}, {0.07f, 0.01f, -0.1f}, {0.16f, -0.005f, -0.19f}}),
                            {0.02f, 0.03f, 0.012f});
    const Shape bow = (loop + tail).MirrorX().Gradient(kBerry, kRose) + Sphere(0.055f).Up(0.02f).Paint(kGold);
    return RoundedBox(size, 0.035f, 2).Paint(Lighter(kSky, 0.25f)) + Ribbons(size) + bow.Up(size.y + 0.02f);
}

// The flat top at 0.38 passes the height test and goes half way to white; elsewhere the lightness
// grows towards -x.
Shape Gem(const Color& color) {
    return Lathe({{0, -0.5f}, {0.55f, 0.1f}, {0.32f, 0.38f}, {0, 0.38f}}, 6)
        .Faceted()
        .PaintFaces([&](const Vector3& at) { return Lighter(color, at.y > 0.3f ? 0.5f : Clamp01(-at.x)); });
}

Shape ChestBody() {
    const auto [width, height, depth] = std::tuple(kChestSize.x, kChestSize.y, kChestSize.z);
    const Shape planks = RoundedBox(kChestSize, 0.025f, 2).Stripes({kViolet, Lighter(kViolet, 0.18f)}, 4);
    const Shape rail = RoundedBox({width + 0.03f, 0.05f, depth + 0.03f}, 0.018f, 2);
    const Shape strap = RoundedBox({0.07f, height, depth + 0.02f}, 0.012f).Move(0.2f, 0, 0).MirrorX();
    // The strap's front face is at -depth / 2 - 0.01, so the rivets' centres lie on it and half of
    // each sticks out.
    const Shape rivets =
        Sphere(0.014f, kLow).At({{0.2f, 0.1f, 0}, {0.2f, 0.18f, 0}}).MirrorX().Move(0, 0, -depth / 2 - 0.01f);

    // A fixed seed gives the same heap each time the mesh is built.
    RandomStream chance(3);
    const Color colors[] = {kBerry, kTeal, kBerry, kCornflower, kCherry, kBerry, kGold};
    const Shape gems = Many(15, [&, rim = height](int i) {
        const Vector3 at(static_cast<float>(i % 5 - 2) * 0.105f, rim + 0.04f,
                         static_cast<float>(i / 5 - 1) * 0.1f);
        const float tilt = chance.Range(-40.0f, 40.0f);
        // The last step rounds the heap: a gem at x = 0.21 lies 0.042 lower than one in the middle
        // column, and the back row lies slightly higher.
        return Gem(colors[i % 7])
            .Scale(0.135f)
            .TurnX(-8)
            .TurnZ(tilt)
            .Move(at)
            .Up(0.05f - std::abs(at.x) * 0.2f + at.z * 0.1f);
    });
    const Shape inside = Box({width - 0.05f, 0.004f, depth - 0.05f}).Up(height + 0.01f).Paint(kGold);
    return planks + (rail + rail.Up(height - 0.04f) + strap).Paint(kGold) + rivets.Paint(kCream) + inside +
           gems;
}

/// Its hinge is the x axis.
Shape ChestLid() {
    const float radius = kChestSize.z / 2;
    const auto vault = [](float size, float length) {
        // Centred on its length, laid along x and cut at y = 0, the cylinder leaves its upper half
        // as a vault.
        return Cylinder(size, length, 24, 0.015f).Up(-length / 2).TurnZ(90).Above();
    };
    const Shape lining = Box({kChestSize.x - 0.05f, 0.004f, kChestSize.z - 0.05f}).Up(-0.004f).Paint(kBlush);
    const Shape trim = vault(radius + 0.012f, 0.07f).Move(0.2f, 0, 0).MirrorX() +
                       RoundedBox({kChestSize.x + 0.03f, 0.04f, kChestSize.z + 0.03f}, 0.016f, 2);
    const Shape clasp = Puffy(outline::Heart(0.19f), 0.06f, 3).Paint(kGold) +
                        Puffy(outline::Heart(0.125f), 0.06f, 3).Move(0, 0, -0.018f).Paint(kBerry);
    // Built around its own middle, then pushed forward by half its depth so that the back edge
    // lies on the hinge.
    return (vault(radius, kChestSize.x).Gradient(kViolet, kLilac) + trim.Paint(kGold) + lining +
            clasp.Move(0, 0.01f, -radius - 0.03f))
        .Move(0, 0, -radius);
}

/// Gives the lid.
SceneNode* AddChest(SceneNode& parent) {
    SceneNode* model = AddModel(&parent, "Model", "GemChest", ChestBody);
    // The hinge goes to the body's top back edge; 0.012 clears the rail, which rises 0.01 above
    // the planks.
    return Place(AddModel(model, "Lid", "GemChestLid", ChestLid),
                 {0, kChestSize.y + 0.012f, kChestSize.z / 2});
}

/// The interface camera looks straight on, so the box is tipped to show its top.
SceneNode* AddStand(SceneNode& box) {
    // The turn is inside the tip, so the box turns about its own upright axis. The clips move
    // "Model" below and leave both angles alone.
    return AddNode(AddNode(&box, "Tipped", kZero, {-17, 0, 0}), "Turned", kZero, {0, 24, 0});
}

/// An impatient hop with a wriggle.
Ref<AnimationClip> Idling() {
    // Squashes at 0.18 s, is highest at 0.4, lands at 0.62 and rests from 0.9 to 1.5. Each track
    // ends in the pose it began with, so that the loop has no jump.
    const auto clip = MakeRef<AnimationClip>(1.5f, WrapMode::Loop);
    clip->Scale("Model", Keys<Vector3>{{0, kOne},
                                       {0.18f, {1.08f, 0.88f, 1.08f}, Ease::OutQuad},
                                       {0.32f, {0.95f, 1.08f, 0.95f}},
                                       {0.6f, kOne},
                                       {0.68f, {1.06f, 0.92f, 1.06f}},
                                       {0.9f, kOne, Ease::OutBack}})
        .Position(
            "Model",
            Keys<Vector3>{{0.18f, kZero}, {0.4f, kUp * 0.09f, Ease::OutQuad}, {0.62f, kZero, Ease::InQuad}})
        .Euler("Model",
               Keys<Vector3>{{0.2f, kZero}, {0.32f, {0, 0, 6}}, {0.48f, {0, 0, -6}}, {0.62f, kZero}});
    return clip;
}

/// The box ducks, and springs up at `pop` seconds; the lid's motion is left to add.
Ref<AnimationClip> Opening(float pop) {
    // The last key is at pop + 0.7, so a pop above 0.7 would not settle before the clip ends; one
    // below 0.05 would put a key before time 0.
    const auto clip = MakeRef<AnimationClip>(1.4f);
    clip->Scale("Model", Keys<Vector3>{{0, kOne},
                                       {pop - 0.05f, {1.18f, 0.74f, 1.18f}, Ease::OutQuad},
                                       {pop + 0.08f, {0.9f, 1.2f, 0.9f}},
                                       {pop + 0.7f, kOne, Ease::OutElastic}})
        .Active("Hint", Keys<float>{{0, 0}});
    return clip;
}

void AddClips(SceneNode& box, Ref<AnimationClip> opening) {
    auto* clips = box.Add<ClipPlayer>();
    clips->AddClip("Idle", Idling());
    clips->AddClip("Open", std::move(opening));
    clips->PlaysAutomatically = true;
}

}  // namespace

void BuildGiftBox(SceneNode& box) {
    constexpr float kPop = 0.5f;
    // Both the lid's resting place and its first key, so that it does not jump as the clip takes
    // over.
    const Vector3 shut(0, kGiftSize.y - 0.06f, 0);
    Place(AddModel(AddModel(AddStand(box), "Model", "GiftBox", GiftBody), "Lid", "GiftBoxLid", GiftLid),
          shut);

    const Ref<AnimationClip> opening = Opening(kPop);
    // The lid waits for the pop, tumbles away and shrinks from 0.8 s on, so that it is gone when
    // its flight ends at 1.2.
    opening->Position("Lid", Keys<Vector3>{{kPop, shut}, {1.2f, {0.9f, 1.1f, 0.3f}, Ease::OutCubic}})
        .Euler("Lid", Keys<Vector3>{{kPop, kZero}, {1.2f, {20, 90, -150}, Ease::OutQuad}})
        .Scale("Lid", Keys<Vector3>{{0.8f, kOne}, {1.2f, kZero, Ease::InQuad}});
    AddClips(box, opening);
}

void BuildGemChest(SceneNode& box) {
    constexpr float kPop = 0.24f;
    AddChest(*AddStand(box));
    const Ref<AnimationClip> opening = Opening(kPop);
    opening->Euler("Lid", Keys<Vector3>{{kPop, kZero}, {kPop + 0.4f, kLidOpen, Ease::OutBack}});
    AddClips(box, opening);
}

void BuildStillChest(SceneNode& parent, bool isOpen) {
    // No stand and no ClipPlayer here: the lid's angle is set once, and the chest stands upright
    // in the parent.
    AddChest(parent)->SetLocalEuler(isOpen ? kLidOpen : kZero);
}

}  // namespace fw::content
