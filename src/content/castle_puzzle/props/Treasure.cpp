/*
 * Models keys, a key book, a coin heap and a chest, and puts the chest into a scene. AddChest
 * builds a small node tree, with the lid under a hinge and a holder for a key beside it, and
 * registers a callback for each frame. The callback reads how far the hinge is turned, swings the
 * visible lid further by that measure and raises the holder. Body, lid and hinge take their
 * measures from the same chest size, so their edges meet.
 */
#include "content/castle_puzzle/props/Treasure.h"

#include "content/castle_puzzle/Stagecraft.h"
#include "content/kit/Architecture.h"
#include "engine/math/Random.h"
#include "engine/scene/Time.h"

namespace fw::content::castle {
namespace {

constexpr Color kPaint = kTeal;
constexpr Color kLining = Mix(kBerry, kPlum, 0.25f);
// Shared by body and lid so that their bands line up.
constexpr float kBandX = 0.24f;
/// How far the rules turn an open lid, and how far it is seen to swing.
constexpr float kLidTurn = 30;
constexpr float kLidSwing = 104;
/// A key hangs this far below its holder.
constexpr float kKeyDrop = 0.25f;
constexpr float kKeyRest = 0.17f;
constexpr float kKeyLift = 0.36f;
const Vector3 kBowPlace{-0.15f, 0, 0};

Shape ChestBody() {
    const Outline plan = outline::Rectangle(kChestSize.x, kChestSize.z, 0.05f);
    const float top = kChestSize.y;
    const Shape outside = Loft(plan, {{0.9f, 0.04f}, {0.96f, 0.12f}, {1, top}})
                              .Stripes({Darker(kPaint, 0.22f), kPaint, Lighter(kPaint, 0.12f)}, 3);
    // The sections run from the rim down, opposite to those of the outside, and the last shrinks
    // to 0 to close the floor at 0.07.
    const Shape inside =
        Loft(plan, {{0.94f, top}, {0.88f, 0.07f}, {0, 0.07f}}).Gradient(Darker(kLining, 0.6f), kLining);
    const auto trim = [&](float scale, float height) {
        return Loop(path::Of(plan), 0.028f, 5).TurnX(90).Scale(scale, 1, scale).Up(height);
    };
    const Shape band = RoundedBox({0.07f, top - 0.05f, 0.03f}, 0.012f).TurnX(-5).Move(kBandX, 0.05f, -0.21f);
    const Shape foot = Sphere(0.05f, kLow).Move(0.28f, 0.04f, -0.17f);
    return outside + inside +
           (trim(1, top - 0.01f) + trim(0.91f, 0.06f) + (band + foot).MirrorX().MirrorZ()).Paint(kGold) +
           (PlumpHeart(0.2f, kGold) + Keyhole(0.085f).Move(0, 0, -0.05f)).Move(0, 0.18f, -0.235f);
}

/// Reaches from its hinge at the origin along +z.
Shape ChestLid() {
    // Half an ellipse: v = 0 and 1 give the long edges at z = -0.23 and 0.23, and v = 0.5 the
    // ridge at 0.19. A swell of 0.012 makes the gold bands stand clear of the shell.
    const auto vault = [](float width, float swell) {
        return Surface(1, 10, [=](float u, float v) {
            return Vector3((u - 0.5f) * width, (0.19f + swell) * std::sin(v * kPi),
                           -(kChestSize.z / 2 + swell) * std::cos(v * kPi));
        });
    };
    const Path bow = path::Arc(kChestSize.z / 2, 0, 180, 10);
    Outline gable;
    // Squashes the half circle from 0.23 to 0.19 high, so that the end walls fit the vault, which
    // has the same 10 steps.
    for (const Vector3& point : bow) gable.emplace_back(point.x, point.y * 0.19f / (kChestSize.z / 2));
    const Shape shell =
        vault(kChestSize.x, 0) + Flat(gable).TurnY(-90).Move(kChestSize.x / 2, 0, 0).MirrorX();
    const Shape trim =
        vault(0.07f, 0.012f).Move(kBandX, 0, 0).MirrorX() +
        Loop(path::Of(outline::Rectangle(kChestSize.x, kChestSize.z, 0.03f)), 0.026f, 5).TurnX(90).Up(0.015f);
    const Shape lid = shell.Gradient(kPaint, Lighter(kPaint, 0.3f)) +
                      shell.Scale(0.96f).InsideOut().Paint(kLining.WithAlpha(0.5f)) + trim.Paint(kGold) +
                      PlumpStar(0.085f, kButter).TurnX(48).Move(0, 0.15f, -0.15f);
    // The move brings the back edge to the origin. The half turn is cancelled by the hinge node's
    // own 180 degrees, which lays the lid forward over the chest.
    return lid.Move(0, 0, -kChestSize.z / 2).TurnY(180);
}

}  // namespace

Shape Key(int number) {
    const Outline heart = outline::Heart(0.19f, 16);
    const Shape tooth = RoundedBox({0.045f, 0.1f, 0.04f}, 0.015f).Up(-0.1f);
    const Shape metal = Loop(path::Of(heart), 0.028f).TurnZ(90).Move(kBowPlace) +
                        Tube({{-0.07f, 0, 0}, {0.24f, 0, 0}}, 0.028f, 8) +
                        Sphere(0.045f, kLow).Move(-0.02f, 0, 0) +
                        tooth.At({{0.21f, 0, 0}, {0.135f, 0.015f, 0}});
    return metal.Gradient(kGold, kButter).Tint(kWhite.WithAlpha(0.6f)) +
           Puffy(heart, 0.08f).Paint((number == 1 ? kRose : kSky).WithAlpha(0.6f)).TurnZ(90).Move(kBowPlace);
}

Shape KeyMark() {
    // Follows the measures in Key: the first tooth there reaches from -0.1 to 0, so its rectangle
    // is centred at -0.05. The two have to change together.
    return Flat(outline::Heart(0.24f)).TurnZ(90).Move(kBowPlace) +
           Flat(outline::Rectangle(0.36f, 0.06f, 0.025f)).Move(0.09f, 0, 0) +
           Flat(outline::Rectangle(0.048f, 0.1f, 0.015f)).At({{0.21f, -0.05f, 0}, {0.135f, -0.035f, 0}});
}

Shape Keyhole(float height) {
    // Drawn one unit tall, from -0.5 to 0.23 + 0.27 = 0.5, so the scale is the finished height.
    return (Flat(outline::Circle(0.27f, 10)).Up(0.23f) +
            Flat({{-0.22f, -0.5f}, {0.22f, -0.5f}, {0.08f, 0.2f}, {-0.08f, 0.2f}}))
        .Scale(height)
        .Paint(kPlum);
}

Shape KeyBook() {
    const Vector2 page(0.66f, 0.42f);
    const Shape leaves = Extrude(outline::Rectangle(page.x, page.y, 0.04f), 0.07f, 0.02f)
                             .Gradient(kSand, Lighter(kCream), kRight);
    const Shape border = Frame(outline::Rectangle(page.x - 0.08f, page.y - 0.09f, 0.04f), 0.01f, 0.004f)
                             .Paint(kGold)
                             .Move(0, 0, -0.037f);
    const Shape mark = KeyMark().Paint(Mix(kBiscuit, kWood, 0.25f)).Move(0, 0, -0.038f);
    const Shape cover = Extrude(outline::Rectangle(2 * page.x + 0.12f, page.y + 0.1f, 0.05f), 0.04f, 0.012f)
                            .Paint(kBerry)
                            .Move(0, 0, 0.05f);
    // The pages are mirrored but the marks are repeated in a row, because a mirrored key would
    // point the other way.
    return cover + (leaves + border).Move(page.x / 2, 0, 0).MirrorX() + mark.Row(2, kRight * page.x) +
           Banner(0.05f, page.y + 0.1f, kTeal).Move(0, page.y / 2, -0.03f);
}

Shape CoinHeap(float radius, int seed) {
    RandomStream chance(static_cast<std::uint64_t>(seed));
    const auto heightAt = [=](float distance) {
        // The edges are given in reverse so that the height falls outwards, to 0 at the rim. With
        // the inner edge at -0.1 * radius the centre gets about 0.54 * radius. The pieces below
        // use the same function and so follow the mound.
        return 0.55f * radius * SmoothStep(radius, -0.1f * radius, distance);
    };
    Outline profile;
    for (const float share : {1.0f, 0.75f, 0.5f, 0.25f, 0.0f})
        profile.emplace_back(share * radius, heightAt(share * radius));
    return Lathe(profile).Gradient(Darker(kTangerine, 0.2f), Mix(kGold, kTangerine, 0.5f)) +
           Many(64, [&](int index) {
               const Vector2 spot = chance.InsideUnitCircle() * radius;
               const Shape piece = index % 8 == 0
                                       ? Jewel(0.085f, std::array{kRose, kSky, kMint}[index % 3]).Up(0.04f)
                                       : Cylinder(0.075f, 0.025f, 9)
                                             .Open()
                                             .Gradient(kTangerine, Mix(kGold, kButter, chance.Value()));
               return piece.TurnX(chance.Range(-50.0f, -5.0f))
                   .TurnY(chance.Range(-60.0f, 60.0f))
                   .Move(spot.x, heightAt(glm::length(spot)) + 0.03f, spot.y);
           });
}

SceneNode* AddChest(SceneNode* parent, std::string name, const Vector3& position, bool isOpen) {
    SceneNode* chest = Place(AddModel(parent, std::move(name), "Puzzle/Chest", ChestBody), position);
    AddBlobShadow(chest, 0.55f, 0.4f);
    SceneNode* hinge =
        AddNode(chest, "Chest02_a02", {0, kChestSize.y, kChestSize.z / 2}, {isOpen ? -kLidTurn : 0, 180, 0});
    SceneNode* lid = AddModel(hinge, "Lid", "Puzzle/ChestLid", ChestLid);
    SceneNode* holder = AddNode(chest, "Bone001", kZero, {0, 0, 90});
    EachFrame(chest, [hinge, lid, holder, time = 0.0f]() mutable {
        // Wrapping after a full period of the sine keeps the number small without a jump in the
        // motion.
        time = Repeat(time + 4 * Time::Delta(), kTau);
        // DeltaAngle gives a signed angle, so a hinge at 330 counts as -30 and yields 1, while -15
        // yields 0.5.
        const float opening = Clamp01(-DeltaAngle(0, hinge->LocalEuler().x) / kLidTurn);
        // The key waits until the opening passes 0.3. Its bobbing is scaled by the same step, so
        // it lies still in a closed chest.
        const float lift = SmoothStep(0.3f, 1, opening) * (kKeyLift + 0.015f * std::sin(time));
        // Comes on top of the hinge's turn: fully open, -30 and -74 make -104.
        lid->SetLocalEuler({-opening * (kLidSwing - kLidTurn), 0, 0});
        // A key under the holder is thus at 0.17 when shut and at about 0.53 when open, above the
        // rim at 0.3.
        holder->SetLocalPosition({0, kKeyDrop + kKeyRest + lift, 0});
    });
    return chest;
}

}  // namespace fw::content::castle
