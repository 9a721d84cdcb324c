/*
 * Registers what the dress-up screen is made of: one scene builder under two names, the templates
 * of the chest and its cells, and the particle effects. The builder sets up camera, light, room,
 * an empty node for the pony and the UI root, and adds the DressUpScene component last, when all
 * of these exist. The put-on effects are handed over as functions, so their settings are made
 * afresh whenever a template is built.
 */
#include "content/dress_up/DressUp.h"

#include "content/kit/Daylight.h"
#include "content/kit/Layout.h"
#include "content/kit/Models.h"
#include "content/kit/Sparkles.h"
#include "content/ponies/Worn.h"
#include "engine/render/Camera.h"
#include "engine/render/ShaderValues.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/TouchDispatcher.h"
#include "ponies/dress_up/DressUpScene.h"
#include "toolkit/effects/AutoDestructParticleSystem.h"

namespace fw::content {
namespace {

using namespace kit;

const Vector3 kEye{0, 1.12f, -3.55f};
constexpr float kEyeLevelAtPony = 0.66f;

/// Looks to the right of the pony, so that it stands in what the chest and the wheel leave free.
class ClearOfTheChest : public Component {
    // Works from the camera's aspect on each frame, so a resized window is followed without any
    // event.
    void LateUpdate() override {
        constexpr float kNarrow = 4.0f / 3, kWide = 16.0f / 9;
        // Narrow screens need the larger shift: 4:3 gives 0.56, 3:2 gives 0.485 and 16:9 gives
        // 0.36. The clamp holds the end values for screens beyond that range.
        const float aside = Mix(
            0.56f, 0.36f, Clamp(InverseLerp(kNarrow, kWide, Node()->Get<Camera>()->Aspect()), 0.0f, 1.0f));
        Node()->LookAt({aside, kEyeLevelAtPony, 0});
    }
};

void BuildScene() {
    Camera* camera = AddWorldCamera(kEye, kUp * kEyeLevelAtPony, 31);
    camera->Node()->Add<ClearOfTheChest>();
    camera->Background = kBlush;
    camera->Node()->Add<TouchCamera>();

    // From the side that the pony faces.
    ShaderGlobals::SetVector("_LightDirection", {0.25f, 0.68f, -0.69f, 0});
    SceneNode* art = SceneNode::Create("Art");
    art->Add<pony::CloseUp>();
    AddBoutique(art);
    AddNode(art, "PonyRoot", kZero, {0, 137, 0});

    AddUiRoot();
    SceneNode::Create("Manager")->Add<DressUpScene>();
}

/// What a new dress sets off. Nothing else removes it.
void RegisterPutOnEffect(const std::string& name, std::vector<ParticleSettings> (*layers)()) {
    // The name is both folder and file, as in "Particles/ChangeClothes/ChangeClothes".
    Resources::RegisterTemplate("Particles/" + name + "/" + name, [layers](SceneNode& root) {
        AddEffect(root, layers());
        root.Add<AutoDestructParticleSystem>();
    });
}

/// Whirls up around a whole pony.
std::vector<ParticleSettings> Whirl() {
    // Starts from a plain burst and replaces its shape with a ring of radius 0.45 about the pony;
    // the negative gravity makes the motes rise while they swirl.
    const auto whirl = [](Motif motif, int count, float size, const Colors& colors) {
        ParticleSettings motes = Burst(motif, count, 0.2f, size, colors);
        motes.Shape = EmitterShape::Ring(0.45f);
        motes.Gravity = -4;
        motes.Swirl = 260;
        return motes;
    };
    // The twinkles stay a plain burst, without ring or swirl.
    return {whirl(Motif::Star, 12, 0.14f, kCandyColors), whirl(Motif::Heart, 6, 0.12f, {kRose, kBerry}),
            Burst(Motif::Twinkle, 16, 0.8f, 0.2f, kGoldenColors)};
}

// A smaller show than Whirl, with 21 motes instead of 34 and no ring around the pony.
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
    // Unlike the two above, these are not given an AutoDestructParticleSystem here.
    RegisterEffect("Perfect",
                   [] { return std::vector{FlatBurst(Motif::Twinkle, 5, 45, 34, kGoldenColors)}; });
    RegisterEffect("ChangeOkButton", [] {
        return std::vector{FlatBurst(Motif::Star, 12, 110, 34, kGoldenColors),
                           Swell(Motif::Ring, 220, kSnow)};
    });
}

}  // namespace fw::content
