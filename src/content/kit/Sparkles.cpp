/*
 * Builds particle settings in steps and puts them on scene nodes. Motes sets the look of a motif,
 * Once or Steady decides when particles appear, and each preset then overwrites the fields in
 * which it differs, so the later assignment wins. Lengths and speeds are multiples of the caller's
 * sizes, which lets one preset serve small and large units. The presets share one material, and
 * AddEffect turns a list of finished settings into particle systems.
 */
#include "content/kit/Sparkles.h"

#include "engine/platform/Host.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneNode.h"

namespace fw::kit {
namespace {

constexpr int kSheetColumns = 4;
constexpr int kSheetRows = 3;
constexpr int kMotifPixels = 128;

// If the picture can't be loaded, the file is reported and the material is still returned, without
// a main texture, so effects go on working.
Ref<Material> MotifSheet() {
    return Resources::Shared<Material>("Sparkles/Motifs", [] {
        constexpr const char* kFile = "pictures/motifs.svg";
        auto material = MakeRef<Material>("Unlit/Transparent");
        if (auto picture = Image::LoadSvg(Host::AssetFolder() / kFile, kSheetColumns * kMotifPixels)) {
            // Must come before the next line, which moves the picture away. Mipmaps average
            // neighbouring pixels, so the colour of clear pixels matters at the edges of a motif.
            picture->BleedEdges();
            material->SetMainTexture(MakeRef<Texture>(std::move(*picture), TextureOptions{.Mipmaps = true}));
        } else {
            Resources::ReportMissing(kFile);
        }
        return material;
    });
}

// These motifs tilt and spin by at most 20 either way in Motes, while the others may start at any
// angle.
bool HasAnUpside(Motif motif) {
    return motif == Motif::Heart || motif == Motif::Note || motif == Motif::Bubble || motif == Motif::Twinkle;
}

// The whole count comes at time 0.
ParticleSettings Once(ParticleSettings settings, int count, Between lifetime) {
    settings.Looping = false;
    settings.Duration = 0.1f;
    settings.Bursts = {{0, count}};
    settings.Lifetime = lifetime;
    return settings;
}

// Leaves Looping and Duration as they came.
ParticleSettings Steady(ParticleSettings settings, float rate, Between lifetime, EmitterShape shape) {
    settings.Rate = rate;
    settings.Lifetime = lifetime;
    settings.Shape = shape;
    return settings;
}

}  // namespace

// The motif's enum value is its cell on the sheet, so Motif must keep the order of the picture:
// Drop is 8, and the twelve values fill 4 by 3 cells.
ParticleSettings Motes(Motif motif, float size, Colors colors) {
    return {
        .Speed = 0,
        .Size = {0.6f * size, size},
        .Rotation = HasAnUpside(motif) ? Between(-20, 20) : Between(0, 360),
        .Spin = HasAnUpside(motif) ? Between(-20, 20) : Between(-140, 140),
        .Colors = std::move(colors),
        .ColorOverLife = {{0.7f, kWhite}, {1, kWhite.WithAlpha(0)}},
        .SizeOverLife = {{0, 0}, {0.2f, 1, Ease::OutBack}, {1, 0.5f, Ease::InQuad}},
        .Look = MotifSheet(),
        .Sheet = {.Columns = kSheetColumns, .Rows = kSheetRows, .First = static_cast<int>(motif), .Count = 1},
        .Facing = motif == Motif::Drop ? ParticleFacing::Motion : ParticleFacing::Camera,
        .Tumble = motif == Motif::Confetti || motif == Motif::Petal ? Between(1, 3) : Between(0),
    };
}

ParticleSettings Burst(Motif motif, int count, float reach, float size, Colors colors) {
    ParticleSettings burst = Once(Motes(motif, size, std::move(colors)), count, {0.7f, 1.1f});
    // Set before Speed, which is computed from it. Under linear drag a particle coasts about speed
    // / drag, so a reach of 2 gives speeds of 4 to 8.8 and distances near 1 to 2.2.
    burst.Drag = 4;
    burst.Speed = {0.5f * reach * burst.Drag, 1.1f * reach * burst.Drag};
    burst.Gravity = 0.6f * reach;
    return burst;
}

ParticleSettings FlatBurst(Motif motif, int count, float reach, float size, Colors colors) {
    ParticleSettings burst = Burst(motif, count, reach, size, std::move(colors));
    burst.Shape = EmitterShape::Wheel(0.1f * reach);
    return burst;
}

// Speed, gravity and flutter all grow with the height, so the arcs keep their form and timing at
// any scale. Without gravity the drag would let particles coast 1 to about 1.8 heights; gravity
// lowers that.
ParticleSettings Shower(Motif motif, int count, float height, float size, Colors colors) {
    ParticleSettings shower = Once(Motes(motif, size, std::move(colors)), count, {1.4f, 2.1f});
    shower.Shape = EmitterShape::Cone(38, 0.08f * height);
    shower.Speed = {2.6f * height, 4.6f * height};
    shower.Drag = 2.6f;
    shower.Gravity = 2.2f * height;
    shower.Flutter = 0.2f * height;
    return shower;
}

ParticleSettings Swell(Motif motif, float size, const Color& color) {
    ParticleSettings swell = Once(Motes(motif, size, {color}), 1, 0.6f);
    // Replaces the random range from Motes, so that the single particle reaches exactly the size
    // asked for.
    swell.Size = size;
    swell.SizeOverLife = {{0, 0.1f}, {1, 1, Ease::OutCubic}};
    swell.ColorOverLife = {{0.3f, kWhite}, {1, kWhite.WithAlpha(0)}};
    return swell;
}

// Starts on a ring at half the radius and coasts at most about 0.66 radius further. The negative
// gravity replaces the downward pull from Burst and lets the puffs lift.
ParticleSettings Dust(float radius, const Color& color) {
    ParticleSettings dust = Burst(Motif::Puff, 10, 0.6f * radius, 0.6f * radius, {color});
    dust.Shape = EmitterShape::Ring(0.5f * radius);
    dust.Lifetime = {0.45f, 0.7f};
    dust.Gravity = -1.5f * radius;
    return dust;
}

ParticleSettings Glitter(float radius, float rate, float size, Colors colors) {
    ParticleSettings glitter = Steady(Motes(Motif::Twinkle, size, std::move(colors)), rate, {0.7f, 1.2f},
                                      EmitterShape::Sphere(radius));
    // Replaces the quick pop of Motes with a slow growth from nothing and back. Speed stays 0, so
    // each twinkle keeps its place.
    glitter.SizeOverLife = {{0, 0}, {0.4f, 1, Ease::OutSine}, {1, 0, Ease::InSine}};
    return glitter;
}

ParticleSettings Rising(Motif motif, float radius, float height, float rate, float size, Colors colors) {
    ParticleSettings rising =
        Steady(Motes(motif, size, std::move(colors)), rate, {1.1f, 1.6f}, EmitterShape::Cone(8, radius));
    // Over lifetimes of 1.1 to 1.6 seconds this climbs between 0.55 and 1.12 heights.
    rising.Speed = {0.5f * height, 0.7f * height};
    rising.Flutter = 0.15f * height;
    return rising;
}

ParticleSettings Drifting(Motif motif, const Vector3& box, float rate, float size, Colors colors) {
    ParticleSettings drifting =
        Steady(Motes(motif, size, std::move(colors)), rate, {4, 7}, EmitterShape::Box(box));
    // Lifetimes run to 7 seconds, so an empty start would take that long to fill.
    drifting.StartsFull = true;
    // The range crosses zero, so some particles go against the emitter's direction. It depends on
    // the particle size, not on the box.
    drifting.Speed = {-2 * size, 0.5f * size};
    drifting.Flutter = 3 * size;
    return drifting;
}

ParticleSettings Trail(Motif motif, float rate, float size, Colors colors) {
    ParticleSettings trail =
        Steady(Motes(motif, size, std::move(colors)), rate, {0.5f, 0.9f}, EmitterShape::Sphere(size));
    trail.Speed = {0.5f * size, 2 * size};
    // Particles must not follow the node, or there would be no trail.
    trail.Space = ParticleSpace::World;
    return trail;
}

ParticleSystem* AddEffect(SceneNode& node, const std::vector<ParticleSettings>& layers) {
    const BuildScope whole;
    for (const ParticleSettings& layer : layers) {
        // The first layer finds no system and takes the node; later ones find that system and get
        // a child each. An empty list adds nothing.
        SceneNode* holder = node.Get<ParticleSystem>() ? SceneNode::Create("Particles", &node) : &node;
        holder->Add<ParticleSystem>()->Settings = layer;
    }
    return node.Get<ParticleSystem>();
}

// The recipe is kept and called when the template is built, not here, so registering loads no
// picture.
void RegisterEffect(const std::string& name, std::function<std::vector<ParticleSettings>()> layers) {
    Resources::RegisterTemplate("Particles/" + name + "/" + name,
                                [layers = std::move(layers)](SceneNode& root) { AddEffect(root, layers()); });
}

}  // namespace fw::kit
