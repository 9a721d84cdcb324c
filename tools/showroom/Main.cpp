// The engine without the game, in a window: a lit, skinned, animated mesh with particles, under a scrolling
// list in English and Chinese. It logs what is clicked; tests/window/ drives it with a real mouse.

#include "engine/Engine.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Log.h"
#include "engine/platform/TemporaryFolder.h"
#include "engine/platform/WindowLoop.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneNode.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRoot.h"

namespace fw {
namespace {

// The mesh, its bind pose, the waist and the crown all derive from this height, so they stay in
// line when it changes.
constexpr float kHeight = 2;
const Color kPlum = Color::Hex(0x5B2D6E);

/// A pear, whose top follows the second joint.
Ref<Mesh> PearMesh() {
    // The pear is 25 rings of 24 points: i / kSteps is the ring, i % kSteps the place around it.
    constexpr std::uint32_t kSteps = 24;
    MeshData pear;
    for (std::uint32_t i = 0; i < (kSteps + 1) * kSteps; ++i) {
        const float along = static_cast<float>(i / kSteps) / kSteps;
        // Runs from 0 at the bottom to 1 at the top, with the rings closer together near both
        // ends, where the outline curves most.
        const float up = (1 - std::cos(along * kPi)) / 2;
        // The sine closes both ends to a point, and the second factor narrows the top: the radius
        // is about 0.58 a quarter of the way along and 0.33 at three quarters.
        pear.Positions.push_back(FromEuler(0, 360.0f * static_cast<float>(i % kSteps) / kSteps, 0) *
                                 Vector3(0, up * kHeight, std::sin(along * kPi) * (0.9f - 0.5f * up)));
        pear.Colors.push_back(Mix(Color::Hex(0xFF82B0), Color::Hex(0xFFE680), up));
        // The weights add up to 1 and shift evenly from joint 0 at the bottom to joint 1 at the
        // top, so the body bends smoothly. The joint numbers index the renderer's Joints.
        pear.Skin.push_back({{0, 1}, {1 - up, up}});
        // The neighbour on the same ring, wrapping at its end: 22 leads to 23, and 23 back to 0.
        const std::uint32_t next = i - i % kSteps + (i + 1) % kSteps;
        // The last ring starts no quads, as there is no ring above it to join.
        if (i < kSteps * kSteps)
            pear.Indices.insert(pear.Indices.end(), {i, next, i + kSteps, next, next + kSteps, i + kSteps});
    }
    pear.RecalculateNormals();
    auto mesh = MakeRef<Mesh>(std::move(pear));
    // Each matrix undoes its joint's rest position. The waist rests at half the height, so its
    // matrix moves down by as much; the two cancel until the waist turns.
    mesh->BindPoses = {Matrix4(1), ComposeMatrix(-kUp * (kHeight / 2))};
    return mesh;
}

void AddDancer() {
    SceneNode* dancer = SceneNode::Create("Dancer");
    SceneNode* waist = SceneNode::Create("Waist", dancer);
    waist->SetLocalPosition(kUp * (kHeight / 2));
    auto* renderer = dancer->Add<SkinnedMeshRenderer>();
    renderer->SetMesh(PearMesh());
    renderer->SetMaterial(MakeRef<Material>());
    // The order must match the joint numbers in the mesh's Skin and the order of its BindPoses.
    renderer->Joints = {dancer, waist};

    auto sway = MakeRef<AnimationClip>(2.0f, WrapMode::Loop);
    // One full sine wave takes 2 seconds, the clip's length, so the loop closes without a jump.
    // The lean peaks at 40 after half a second and at -40 after one and a half.
    sway->Euler("Waist", [](float seconds) { return Vector3(0, 0, 40 * std::sin(seconds * kPi)); });
    auto* player = dancer->Add<ClipPlayer>();
    player->AddClip("Sway", sway);
    player->PlaysAutomatically = true;

    SceneNode* crown = SceneNode::Create("Crown", waist);
    // The waist is already halfway up, so another half puts the crown on the pear's tip, and as
    // the waist's child it swings along.
    crown->SetLocalPosition(kUp * (kHeight / 2));
    crown->Add<ParticleSystem>()->Settings = {.Rate = 40,
                                              .Shape = EmitterShape::Cone(25),
                                              .Speed = 2.5f,
                                              .Colors = {kWhite, Color::Hex(0xFFC633)},
                                              .Gravity = 4,
                                              .Space = ParticleSpace::World};
}

void AddList() {
    constexpr float kRowHeight = 100;
    SceneNode* list = SceneNode::Create("List", UiRoot::Create()->Node());
    list->SetLocalPosition({-220, 0, 0});
    list->Add<Panel>()->ClipTo({400, 450});
    list->Add<ScrollView>();

    // Half the panel's 450 less half a row, which puts the first row at the top edge. Eight rows
    // need 800, more than the panel shows, so there is something to scroll.
    float y = 175;
    for (const char* text :
         {"One 一", "Two 二", "Three 三", "Four 四", "Five 五", "Six 六", "Seven 七", "Eight 八"}) {
        Sprite* row = Sprite::Create(list, "White");
        // The exchange hands over the current y and then lowers it for the next row: 175, 75, -25
        // and so on.
        row->Node()->SetLocalPosition({0, std::exchange(y, y - kRowHeight), 0});
        row->SetSize({380, kRowHeight - 10});
        row->SetTint(Color::Hex(0xC5A3F5, 0.85f));
        row->AddFollowingCollider();
        row->Node()->Add<ScrollDragArea>();
        // Copying the pointer is enough, because it points to a string literal, which outlives the
        // loop.
        row->Node()->Add<Button>()->OnClick.Add(nullptr, [text] { Log::Info("Clicked {}", text); });

        auto* label = SceneNode::Create("Label", row->Node())->Add<Label>();
        label->SetText(text);
        label->SetDepth(1);
        label->Overflow = TextOverflow::Free;
        label->FontSize = 48;
        label->OutlineWidth = 5;
        label->OutlineColor = kPlum;
    }
}

}  // namespace
}  // namespace fw

int main() try {
    using namespace fw;
    // Declared before the engine and so destroyed after it, which keeps the folder there for as
    // long as the engine lives.
    const TemporaryFolder folder;
    Engine engine({.DataFolder = folder.Path(), .Headless = false});
    Graphics::Open({.Headless = false, .Title = "Showroom"});
    {
        const BuildScope whole;
        SceneNode::Create("Camera")->Add<Camera>()->Node()->SetPosition({0, 1.4f, -4});
        AddDancer();
        AddList();
    }
    // Logged once the scene is built and just before the loop starts.
    Log::Info("Ready");
    RunWindowLoop(engine);
} catch (const fw::StartError& error) {
    // The engine and the folder are already destroyed here, since the handler belongs to the whole
    // function body. Only a StartError becomes exit code 1; a normal end of the loop returns 0.
    fw::Log::Error("{}", error.what());
    return 1;
}
