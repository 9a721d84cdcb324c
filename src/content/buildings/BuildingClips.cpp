#include "content/buildings/BuildingClips.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/scene/SceneNode.h"

namespace fw::content {
namespace {

constexpr float kLift = 0.6f;

/// A jump that stretches and squashes the model, keeping about its volume. "Idle" takes over at nine tenths
/// of a clip, so all that come to rest do so before then.
Ref<Asset> Bounce(float seconds, const Keys<float>& height, const Keys<float>& stretch) {
    const auto clip = MakeRef<AnimationClip>(seconds);
    clip->Position("", [&](float time) { return kUp * height(time); });
    clip->Scale("", [&](float time) {
        const float girth = 1 / std::sqrt(stretch(time));
        return Vector3(girth, stretch(time), girth);
    });
    return clip;
}

/// Flags, sails and swings move by themselves; left alone, a town of hundreds of pieces costs no time.
Ref<Asset> Idle() {
    return MakeRef<AnimationClip>(1, WrapMode::Loop);
}

Ref<Asset> Take() {
    return Bounce(0.45f, {{0.05f, 0}, {0.35f, kLift, Ease::OutBack}},
                  {{0, 1}, {0.06f, 0.93f}, {0.18f, 1.1f, Ease::OutQuad}, {0.38f, 1, Ease::InOutSine}});
}

Ref<Asset> Put() {
    return Bounce(0.65f, {{0, kLift}, {0.16f, 0, Ease::InQuad}},
                  {{0, 1},
                   {0.15f, 1.06f},
                   {0.24f, 0.84f, Ease::OutQuad},
                   {0.38f, 1.06f, Ease::InOutSine},
                   {0.54f, 1, Ease::InOutSine}});
}

Ref<Asset> Special() {
    return Bounce(0.95f, {{0.16f, 0}, {0.34f, 0.35f, Ease::OutQuad}, {0.5f, 0, Ease::InQuad}},
                  {{0, 1},
                   {0.14f, 0.85f, Ease::OutQuad},
                   {0.27f, 1.14f, Ease::OutQuad},
                   {0.48f, 1},
                   {0.57f, 0.89f, Ease::OutQuad},
                   {0.7f, 1.04f, Ease::InOutSine},
                   {0.82f, 1, Ease::InOutSine}});
}

}  // namespace

void AddBuildingClips(SceneNode& model) {
    ClipPlayer* player = model.Add<ClipPlayer>();
    for (const auto& [name, make] :
         {std::pair{"Idle", &Idle}, {"Take", &Take}, {"Put", &Put}, {"Special", &Special}}) {
        player->AddClip(name, Resources::Shared<AnimationClip>(std::string("BuildingClips/") + name, make));
    }
}

}  // namespace fw::content
