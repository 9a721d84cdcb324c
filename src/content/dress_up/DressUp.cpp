#include "content/dress_up/DressUp.h"

#include "content/kit/Daylight.h"
#include "content/kit/Layout.h"
#include "content/kit/Models.h"
#include "content/kit/Sparkles.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/TouchDispatcher.h"
#include "ponies/dress_up/DressUpScene.h"
#include "toolkit/effects/AutoDestructParticleSystem.h"

namespace fw::content {
namespace {

using namespace kit;

/// Puts the pony in the middle of what the chest leaves free.
constexpr float kCameraShift = 0.42f;

void BuildScene() {
    Camera* camera = AddWorldCamera({kCameraShift, 1.2f, -3.7f}, {kCameraShift, 0.62f, 0}, 31);
    camera->Background = kBlush;
    camera->Node()->Add<TouchCamera>();

    SceneNode* art = SceneNode::Create("Art");
    AddBoutique(art);
    AddNode(art, "PonyRoot", kZero, {0, 218, 0});

    AddUiRoot();
    SceneNode::Create("Manager")->Add<DressUpScene>();
}

/// What a new dress sets off. Nothing else removes it.
void RegisterPutOnEffect(const std::string& name, std::vector<ParticleSettings> (*layers)()) {
    Resources::RegisterTemplate("Particles/" + name + "/" + name, [layers](SceneNode& root) {
        AddEffect(root, layers());
        root.Add<AutoDestructParticleSystem>();
    });
}

/// Whirls up around a whole pony.
std::vector<ParticleSettings> Whirl() {
    const auto whirl = [](Motif motif, int count, float size, const Colors& colors) {
        ParticleSettings motes = Burst(motif, count, 0.2f, size, colors);
        motes.Shape = EmitterShape::Ring(0.45f);
        motes.Gravity = -4;
        motes.Swirl = 260;
        return motes;
    };
    return {whirl(Motif::Star, 12, 0.14f, kCandyColors), whirl(Motif::Heart, 6, 0.12f, {kRose, kBerry}),
            Burst(Motif::Twinkle, 16, 0.8f, 0.2f, kGoldenColors)};
}

std::vector<ParticleSettings> Twinkling() {
    return {Burst(Motif::Star, 9, 0.5f, 0.13f, kCandyColors),
            Burst(Motif::Twinkle, 12, 0.6f, 0.16f, kGoldenColors)};
}

}  // namespace

void RegisterDressUp() {
    for (const char* name : {"DressUp", "P004"}) Scenes::Register(name, BuildScene, {"Audio/Bg_02"});
    Resources::RegisterTemplate("UI/Game/NodeTemplates/P004/DressChest", BuildDressChest);
    Resources::RegisterTemplate("UI/Game/NodeTemplates/P004/DressChestItem", BuildDressCell);

    RegisterPutOnEffect("ChangeClothes", Whirl);
    RegisterPutOnEffect("ChangeOther", Twinkling);
    RegisterEffect("Perfect",
                   [] { return std::vector{FlatBurst(Motif::Twinkle, 5, 45, 34, kGoldenColors)}; });
    RegisterEffect("ChangeOkButton", [] {
        return std::vector{FlatBurst(Motif::Star, 12, 110, 34, kGoldenColors),
                           Swell(Motif::Ring, 220, kSnow)};
    });
}

}  // namespace fw::content
