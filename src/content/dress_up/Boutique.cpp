#include "content/dress_up/BoutiqueFurniture.h"
#include "content/dress_up/DressUp.h"
#include "content/kit/Architecture.h"
#include "content/kit/Models.h"
#include "content/kit/Motions.h"
#include "content/kit/Sparkles.h"
#include "content/kit/Wind.h"

namespace fw::content {
namespace {

using namespace kit;
using namespace boutique;

// The room has its floor at y = 0, and is lowered by the stage's height.
constexpr float kStageHeight = 0.2f;
constexpr float kWallZ = 2.3f;
/// More than the widest screen shows.
constexpr float kRoomWidth = 14;
constexpr float kWallHeight = 2.8f;
/// Seen from the camera, this lies right behind the pony.
constexpr float kMirrorX = -0.25f;

Shape Floor() {
    constexpr float kTile = 0.5f;
    const Shape tiles = Surface(28, 10, [](float u, float v) {
        return Vector3((u - 0.5f) * kRoomWidth, 0, kWallZ - 10 * kTile * (1 - v));
    });
    const Shape chequer = tiles.PaintFaces([](const Vector3& at) {
        const int parity = static_cast<int>(std::floor(at.x / kTile) + std::floor((at.z - kWallZ) / kTile));
        return parity % 2 == 0 ? kCream : Lighter(kPeach, 0.35f);
    });
    const auto ring = [](float radius, float lift, const Color& color) {
        return Flat(outline::Scallop(radius, 24, 0.07f)).TurnX(90).Up(lift).Paint(color);
    };
    return chequer + ring(1.45f, 0.002f, kTeal) + ring(1.36f, 0.004f, kSnow) + ring(1.28f, 0.006f, kMint);
}

Shape Wall() {
    constexpr float kDadoHeight = 0.62f;
    const Shape paper = Flat(outline::Rectangle(kRoomWidth, kWallHeight - kDadoHeight))
                            .Up((kWallHeight + kDadoHeight) / 2)
                            .Stripes({Lighter(kBlush, 0.15f), Lighter(kBlush, 0.5f)}, 56, kRight);
    const Shape heart = Flat(outline::Heart(0.09f, 12)).Paint(kSnow);
    const Shape hearts = heart.Row(28, {0.5f, 0, 0}).Row(4, {0, 0.42f, 0}).Move(-0.125f, 1.55f, -0.003f);
    const Shape dado = Flat(outline::Rectangle(kRoomWidth, kDadoHeight))
                           .Up(kDadoHeight / 2)
                           .Gradient(kLilac, Lighter(kLilac));
    const Shape panels = Frame(outline::Rectangle(0.5f, 0.26f, 0.06f), 0.03f, 0.02f)
                             .Up(0.35f)
                             .Row(19, {0.72f, 0, 0})
                             .Paint(Lighter(kLilac, 0.6f));
    const Shape rails =
        RoundedBox({kRoomWidth, 0.07f, 0.08f}, 0.025f).At({kZero, kUp * kDadoHeight}).Paint(kSnow);
    return paper + hearts + dado + panels + rails;
}

Shape Alcove() {
    constexpr float kHalfWidth = 1.3f;
    constexpr float kHeight = 2.35f;
    const Shape curtains = Curtain(0.8f, kHeight, kBerry).Move(kHalfWidth - 0.8f, 0, -0.2f).MirrorX();
    const Shape pelmet = Extrude(outline::Frill(2 * kHalfWidth + 0.1f, 0.3f, 7, 6), 0.05f)
                             .Move(0, kHeight, -0.3f)
                             .Paint(kRose);
    return Mirror(1.4f, 1.62f).Move(0, 0.14f, -0.09f) + curtains + pelmet;
}

Shape Window() {
    return (ArchWindow(0.7f, 1, kSnow) + WindowBox(0.8f, kRose, kTeal)).Up(0.98f);
}

struct Furnishing {
    Shape Model;
    Vector2 Spot;
    Vector2 ShadowRadii;
};

}  // namespace

void AddBoutique(SceneNode* parent) {
    SceneNode* room = AddNode(parent, "Boutique", {0, -kStageHeight, 0});
    const Shape onWall = Alcove().Move(kMirrorX, 0, 0) + Shelf(1.1f).Move(-2.2f, 1.45f, 0) +
                         Shelf(1.1f).Move(1.75f, 1.25f, 0) + Window().At({{-3.4f, 0, 0}, {3.1f, 0, 0}}) +
                         Bunting({-3, 2.25f, -0.1f}, {-1.5f, 2.2f, -0.1f}, 7) +
                         Bunting({1, 2.2f, -0.1f}, {2.7f, 2.25f, -0.1f}, 8);
    AddShape(room, "Floor", Floor());
    AddShape(room, "Wall", (Wall() + onWall).LitFrom({-0.3f, 0.6f, -0.7f}, 0.35f).Move(0, 0, kWallZ),
             kBreeze);

    Shape furniture;
    Shape shadows = ShadowPatch(kRoomWidth, 0.3f, 0.5f).Move(0, 0, kWallZ);
    for (const Furnishing& piece : {
             Furnishing{Stage(0.78f, kStageHeight), {0, 0}, {1.2f, 1.2f}},
             {ClothesRail(1.15f, 1).TurnY(-14), {-1.95f, 1.6f}, {0.8f, 0.3f}},
             {HatBoxes(), {1.25f, 1.5f}, {0.42f, 0.42f}},
             {Pouffe(kTangerine), {-1.5f, 0.35f}, {0.42f, 0.42f}},
             {Bouquet(), {-2.35f, 0.6f}, {0.3f, 0.3f}},
             {Bouquet().Scale(1.2f), {2.1f, 1.7f}, {0.35f, 0.35f}},
         }) {
        furniture += piece.Model.Shaded(0.6f).Move(piece.Spot.x, 0, piece.Spot.y);
        shadows +=
            ShadowSpot(piece.ShadowRadii.x, piece.ShadowRadii.y).Move(piece.Spot.x, 0.006f, piece.Spot.y);
    }
    AddShape(room, "Furniture", furniture);
    AddShape(room, "Shadows", shadows, "BlobShadow");

    for (const Vector3& hook :
         {Vector3(-1.15f, 0.95f, 1.1f), Vector3(-1.42f, 0.75f, 1.3f), Vector3(1, 0.9f, 1.2f)}) {
        const Shape star = Rod(kZero, -kUp * hook.y, 0.004f).Paint(kGold) + PlumpStar(0.11f).Up(-hook.y);
        Sway(Place(AddShape(room, "Star", star), {hook.x, 2.55f, hook.z}), 3, 4, hook.y * 3);
    }
    AddEffect(*AddNode(room, "Glitter", {0, 0.9f, 1}), {Glitter(1.2f, 4, 0.13f)});
}

}  // namespace fw::content
