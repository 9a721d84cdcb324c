/*
 * Builds the first scene: a sky over a lake, a logo with its reflection, and ferns in the lower
 * corners. The two logo widgets start with no picture and at no size. BuildBoot paints the logo in
 * both languages, at a fineness taken from the screen, and hands the textures to ApplicationScene;
 * filling the widgets and making them grow is left to other code.
 */
#include "content/interface/Interface.h"
#include "content/interface/Trimmings.h"
#include "content/kit/Motions.h"
#include "core/app/ApplicationScene.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/TextureWidget.h"
#include "engine/ui/UiRoot.h"

namespace fw::content {
namespace {

using namespace kit;

/// Where the logo meets its reflection.
constexpr float kWaterline = -108;

Ref<Texture> LogoTexture(const std::string& sprite, float pixelsPerUnit) {
    const AtlasSprite* logo = Atlas::Default()->Find(sprite);
    // Cut down to whole pixels, at the fineness that BuildBoot's scaled nodes undo.
    const glm::ivec2 size(logo->Size * pixelsPerUnit);
    Image pixels = logo->Paint(size.x, size.y);
    pixels.BleedEdges();
    return MakeRef<Texture>(std::move(pixels));
}

/// It grows from nothing, with its foot on the water.
TextureWidget* AddLogo(SceneNode* parent, std::string name) {
    auto* logo = AddGroup(parent, std::move(name))->Add<TextureWidget>();
    logo->SetPivot(Side::Bottom);
    // This node's scale is free for the growth, because the shrinking from pixels to units sits on
    // its parent.
    logo->Node()->SetLocalScale({0, 0, 1});
    return logo;
}

void AddRipples(SceneNode* parent) {
    // x, depth below the waterline, and length.
    for (const Vector3& ripple : {Vector3(-300, 34, 150), Vector3(130, 52, 210), Vector3(-90, 92, 120),
                                  Vector3(330, 112, 130), Vector3(-330, 140, 100), Vector3(60, 170, 160)}) {
        Sprite* line = AddPicture(parent, "Ripple", "Glow", {ripple.x, kWaterline - ripple.y}, {ripple.z, 9});
        line->SetAlpha(0.8f);
        // The deeper a ripple lies, the later its phase: 0.68 at a depth of 34 and 3.4 at 170.
        // They thus do not pulse as one.
        Pulse(line->Node(), 0.3f, 2.4f, ripple.y / 50);
    }
}

void BuildBoot() {
    SceneNode* root = AddUiRoot().Root;
    AddSkyBackdrop(root, "Sky");
    AddRays(root, {0, 60}, 1000, kWhite.WithAlpha(0.55f));
    AddDriftingClouds(root);
    AddTwinkles(root, {0, 200}, {1200, 290}, 16, kSnow);
    AddPicture(root, "Lake", "BootLake", {0, -360})->SetPivot(Side::Bottom);

    // A logo takes one unit for each of its pixels, so it is drawn finely and hung in a shrunken node.
    const float pixelsPerUnit = std::min(1 / UiRoot::UnitsPerPixel(), 4.0f);
    SceneNode* mirror = AddGroup(root, "Mirror", {0, kWaterline});
    // At 2 pixels to a unit, a logo 400 wide has a texture of 800, and a scale of 0.5 brings it
    // back to 400. The 0.72 makes the reflection shorter than the logo.
    mirror->SetLocalScale(Vector3(1, 0.72f, 1) / pixelsPerUnit);
    AddLogo(mirror, "game_")->SetAlpha(0.42f);
    // Its height is 360 - 108 = 252, so it reaches from -360 up to the waterline exactly and must
    // follow if that moves.
    AddPicture(root, "Depths", "BootDepths", {0, -360}, {kBeyondScreen.x, 360 + kWaterline})
        ->SetPivot(Side::Bottom);
    AddRipples(root);
    SceneNode* stand = AddGroup(root, "Logo", {0, kWaterline});
    stand->SetLocalScale(Vector3(1 / pixelsPerUnit));
    AddLogo(stand, "game");

    for (const float side : {-1.0f, 1.0f}) {
        SceneNode* corner =
            AddAnchor(root, "Bank", side < 0 ? Side::BottomLeft : Side::BottomRight, {side * 14, -14});
        // Flips the right corner, so that one picture serves both and its pivot falls on the outer
        // side each time. The anchors lie 14 beyond the screen, which hides the ferns' cut edges
        // as they sway.
        corner->SetLocalScale({-side, 1, 1});
        Sprite* ferns = AddPicture(corner, "Ferns", "BootFerns");
        ferns->SetPivot(Side::BottomLeft);
        Sway(ferns->Node(), 1.2f, 3, side / 4);
    }

    auto* application = SceneNode::Create("Application")->Add<ApplicationScene>();
    // Both are painted, as the choice of language is not made here.
    application->textureLogoEn = LogoTexture("LogoEnglish", pixelsPerUnit);
    application->textureLogoCn = LogoTexture("LogoChinese", pixelsPerUnit);
}

}  // namespace

void RegisterBootScene() {
    // Only the builder is stored, so the logos are sized for the screen as it is when the scene is
    // built.
    Scenes::Register("Boot", BuildBoot);
}

}  // namespace fw::content
