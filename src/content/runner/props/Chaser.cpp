/*
 * Models a rabbit and sets him up as the runner's pursuer. The body and the ears are separate
 * shapes on separate nodes, so that the clips made by Hopping can move each by its name. AddChaser
 * puts the controller on the escort, hangs the rabbit below the node that the controller holds,
 * and gives him a state machine whose triggers switch between running and cheering.
 */
#include "content/runner/props/Chaser.h"

#include "content/kit/Models.h"
#include "content/kit/Shapes.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/ClipStateMachine.h"
#include "engine/scene/SceneNode.h"
#include "games/runner/actors/PlayerEnemyController.h"

namespace fw::content::runner {
namespace {

using namespace kit;

constexpr Color kFur = Lighter(kLilac, 0.55f);

// Modelled around the middle of the head with the front towards -z; Rabbit lifts it by 1.2, to
// where the head is.
Shape Face() {
    const Shape eye = Ellipsoid({0.07f, 0.095f, 0.04f}, kLow).Paint(kPlum) +
                      Sphere(0.028f, kTiny).Move(-0.02f, 0.035f, -0.03f).Paint(kWhite.WithAlpha(0));
    const Shape cheek =
        Ellipsoid({0.09f, 0.06f, 0.04f}, kLow).TurnY(-40).Move(0.31f, -0.1f, -0.3f).Paint(kRose);
    const Shape muzzle = Sphere(0.1f, kLow).Move(0.07f, -0.13f, -0.37f).Paint(kSnow);
    return eye.At({{-0.18f, 0.05f, -0.37f}, {0.18f, 0.05f, -0.37f}}) + (cheek + muzzle).MirrorX() +
           Sphere(0.05f, 6).Move(0, -0.05f, -0.45f).Paint(kBerry) +
           Box({0.1f, 0.1f, 0.03f}).Move(0, -0.28f, -0.41f).Paint(kSnow);
}

Shape Rabbit() {
    // One front paw and one foot; MirrorX adds those of the other side.
    const Shape paws = Ellipsoid({0.17f, 0.11f, 0.28f}, kLow).Move(0.28f, 0.1f, -0.2f) +
                       Ellipsoid({0.22f, 0.1f, 0.1f}, kLow).TurnZ(35).Move(0.52f, 0.78f, -0.12f);
    const Shape fur =
        Ellipsoid({0.52f, 0.5f, 0.5f}, 16).Up(0.5f) + Ellipsoid({0.46f, 0.4f, 0.42f}, 16).Up(1.2f);
    const Shape snowy = paws.MirrorX() + Ellipsoid({0.34f, 0.34f, 0.2f}).Move(0, 0.5f, -0.34f) +
                        Sphere(0.21f).Lumpy(0.03f, 0.12f).Move(0, 0.42f, 0.55f);
    const Shape scarf = Torus(0.33f, 0.08f).Up(0.88f) +
                        Puffy(outline::Petal(0.2f, 0.3f), 0.1f, 1).TurnZ(110).Move(0, 0.9f, 0.42f).MirrorX();
    // The face joins after Shaded, so the shading leaves its colours alone.
    return (fur.Paint(kFur) + snowy.Paint(kSnow) + scarf.Paint(kTeal)).Shaded(0.5f) + Face().Up(1.2f);
}

Shape Ears() {
    const Shape ear = Puffy(outline::Petal(0.3f, 0.8f), 0.16f).Paint(kFur) +
                      Puffy(outline::Petal(0.17f, 0.6f), 0.08f, 1).Move(0, 0.1f, -0.06f).Paint(kBlush);
    return ear.TurnZ(-12).Move(0.16f, 0, 0).MirrorX();
}

/// `yaw` is 180 for a rabbit who looks along the track.
Ref<AnimationClip> Hopping(float seconds, float height, float yaw, float lean) {
    // Half a sine wave: 0 at both ends of the clip and 1 in the middle. The running hop of 0.42
    // seconds peaks at 0.21, with the body 0.7 up.
    const auto air = [=](float time) { return std::sin(kPi * time / seconds); };
    auto clip = MakeRef<AnimationClip>(seconds, WrapMode::Loop);
    // The body tilts by -lean and the ears, which hang from it, by +lean, so they don't tip over
    // with it but swing 22 degrees to either side once per hop.
    clip->Position("Body", [=](float time) { return kUp * height * air(time); })
        .Euler("Body", [=](float) { return Vector3(-lean, yaw, 0); })
        .Scale("Body",
               [=](float time) {
                   // Squashed on landing and at full size in the air. The root makes the change
                   // quick: at a quarter of the height the body is already halfway back. The
                   // absolute value is needed because the sine at the clip's end can round to just
                   // below 0, whose root is not a number.
                   return Mix(Vector3(1.12f, 0.82f, 1.12f), kOne, std::sqrt(std::abs(air(time))));
               })
        .Euler("Ears",
               [=](float time) { return Vector3(lean + 22 * std::sin(kTau * time / seconds), 0, 0); });
    return clip;
}

}  // namespace

void AddChaser(SceneNode* escort) {
    auto* chaser = escort->Add<PlayerEnemyController>();
    // The rabbit's sideways offset is on a child of this node, so it holds wherever this node is
    // moved.
    chaser->enemy = AddNode(escort, "Chaser", kForward * PlayerEnemyController::kOutOfSight);
    chaser->enemySpeed = 0.14f;

    // To one side, so that he never hides the pony.
    SceneNode* rabbit = Place(AddNode(chaser->enemy, "Rabbit"), {1.75f, 0, 1.4f}, 0, 0.95f);
    // On the rabbit and not on his body, so the shadow stays on the ground while the body hops.
    AddBlobShadow(rabbit, 0.6f);
    SceneNode* body = AddShape(rabbit, "Body", Rabbit());
    // The head reaches from 0.8 to 1.6, so the ears are rooted just inside its top.
    AddShape(body, "Ears", Ears())->SetLocalPosition(kUp * 1.5f);
    chaser->enemyAnims = rabbit->Add<ClipStateMachine>();
    // The face is modelled towards -z, so a yaw of 180 looks along the track, while 25 has him
    // look back down it, a little to one side. The lean changes sign as well: forwards to run,
    // backwards to cheer.
    chaser->enemyAnims->AddState("Run", Hopping(0.42f, 0.7f, 180, 14))
        .AddState("Cheer", Hopping(0.6f, 0.45f, 25, -12))
        .OnTrigger(ClipStateMachine::kAnyState, "attack", "Cheer", 0.5f)
        .OnTrigger(ClipStateMachine::kAnyState, "Run", "Run", 0.2f);
}

}  // namespace fw::content::runner
