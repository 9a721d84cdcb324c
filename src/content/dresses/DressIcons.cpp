/*
 * Makes the icons of the dresses by setting up small scenes from the same looks that a pony wears.
 * RegisterDressIcons goes through the dress table and registers a builder and a view for each
 * dress that is attached to a pony or part of its model. The builder, AddSubject, chooses by type
 * what goes with the dress: a head, a pair of legs, a stuffed body or nothing. Show does the
 * cutting, with a test on the corners of each triangle, in the model's own space where the face
 * looks along +z.
 */
#include "content/dresses/DressIcons.h"

#include "content/dresses/Wardrobe.h"
#include "content/kit/Icons.h"
#include "content/kit/Models.h"

#include "content/kit/sculpt/Clay.h"
#include "content/kit/sculpt/Rounding.h"
#include "content/ponies/Coat.h"
#include "content/ponies/Figure.h"
#include "tables/DefaultDressupTemplate.h"
#include "tables/DressupTemplate.h"

namespace fw::content {
namespace {

using enum LocationDressUp;
using namespace kit::sculpt;
using Test = bool (*)(const Vector3& point);

const Vector2 kIconSize{128, 128};
/// A part with fewer shows its corners in an icon.
constexpr int kFewTriangles = 500;
constexpr Color kDummyCoat = Color::Hex(0xFFF4E6);

/// Shows, unposed and facing the light, the triangles of a look whose corners all pass the test.
void Show(
    SceneNode& parent, const Look& look, Test isShown = [](const Vector3&) { return true; }) {
    // A triangle that crosses the limit is dropped whole, so a cut follows the edges of the mesh
    // and not a straight line.
    MeshData part = Excerpt(look.Geometry->Data(),
                            [&](const Triangle& corners) { return std::ranges::all_of(corners, isShown); });
    // Without its skin the mesh needs no bones and stays in the shape it was modelled in.
    part.Skin.clear();
    // The count is taken after the cut, so a small piece of a detailed mesh is rounded as well.
    if (part.TriangleCount() < kFewTriangles) part = Rounded(part);
    kit::AddMesh(&parent, "Part", MakeRef<Mesh>(std::move(part)), look.Surface)->SetLocalEuler({0, 180, 0});
}

// Goes from the breed's default entry, 1001 for a breed with Number 1, to the dress with the same
// ResName. Both results are used directly, so each breed shown needs a default for the place, and
// that name must be in the dress table.
const DressupTemplate& UsualDress(const pony::Breed& breed, LocationDressUp place) {
    const std::string& name =
        DefaultDressupTemplate::Tem(1000 + breed.Number, static_cast<int>(place))->ResName;
    return *std::ranges::find(DressupTemplate::Dic(), name, &DressupTemplate::ResName);
}

void AddHead(SceneNode& parent, const pony::Breed& breed, const DressupTemplate& face) {
    Show(parent, *pony::CoatLook(breed), [](const Vector3& point) { return point.y > 0.6f; });
    Show(parent, *LookOf(face, breed));
}

// The limits keep the hair around head and neck and leave out what lies further back or hangs
// lower.
void AddMane(SceneNode& parent, const pony::Breed& breed, const DressupTemplate& hair) {
    Show(parent, *LookOf(hair, breed),
         [](const Vector3& point) { return point.z > -0.2f && point.y > 0.43f; });
}

/// The body up to the neck, which fills clothes out.
Garment DressForm() {
    // Negating the distances turns Melt's soft joining into a soft intersection: what remains is
    // inside the body and also below the neck line. That line is at height 0.65 up to z = 0.03 and
    // then slopes down towards the front, to 0.515 at z = 0.33.
    const auto stuffing = [](const Vector3& point) {
        const float belowNeck = 0.65f - point.y - 0.45f * std::max(point.z - 0.03f, 0.0f);
        return -Melt(-pony::BodyDistance(point), belowNeck, 0.03f);
    };
    // The box ends at 0.7, above the highest point of the neck line, so the form is closed at the
    // top.
    MeshData shape = Cast(stuffing, {{{-0.25f, -0.05f, -0.39f}, {0.25f, 0.7f, 0.33f}}, 0.022f});
    shape.Uvs.resize(shape.Positions.size());
    Garment form{.Shader = kSolidShader};
    form.Add(shape, kDummyCoat);
    return form;
}

/// The front legs alone, for legwear.
Garment LegForms() {
    std::vector<Vector2> outline;
    for (float height : {0.0f, 0.06f, 0.12f, 0.18f, 0.225f})
        outline.emplace_back(pony::LegRadius(height), height);
    // Narrows the leg and brings the outline to radius 0, which closes the top.
    outline.insert(outline.end(), {{0.045f, 0.25f}, {0, 0.26f}});
    Garment forms{.Shader = kSolidShader};
    forms.AddPair(Dyed(Moved(Turned(outline, 14), pony::FootingOf(pony::kFrontRight)), kDummyCoat));
    return forms;
}

// Every icon uses the same breed, so that dresses differ and ponies do not. Types that need only a
// part of their look return early; clothes get their stuffing and then go on to the last line with
// the rest.
void AddSubject(SceneNode& parent, const DressupTemplate& dress) {
    const pony::Breed& model = pony::BreedOf(1);
    if (dress.Type == Face) {
        AddHead(parent, model, dress);
        // Just the hair above the brow, to frame the face without covering it.
        return Show(parent, *LookOf(UsualDress(model, Hair), model),
                    [](const Vector3& point) { return point.y > 0.84f && point.z > 0.14f; });
    }
    if (dress.Type == Hair) {
        AddHead(parent, model, UsualDress(model, Face));
        return AddMane(parent, model, dress);
    }
    if (dress.Type == Leg) {
        Show(parent, *SharedLook("LegForms", LegForms));
        // Only the front pair is kept, to match the two legs of LegForms.
        return Show(parent, *LookOf(dress, model), [](const Vector3& point) { return point.z > -0.035f; });
    }
    if (dress.Type == Wings)
        return Show(parent, *LookOf(dress, model), [](const Vector3& point) { return point.x > 0; });
    if (dress.Type == Clothes) {
        // A small head leaves the picture to the clothes.
        Show(parent, *SharedLook("DressForm", DressForm));
        // Scaling by 0.72 and raising by 0.11 brings the neck's cut from 0.6 to about 0.54, where
        // it sinks into the dress form.
        AddBust(*kit::Place(SceneNode::Create("Head", &parent), {0, 0.11f, -0.035f}, 0, 0.72f), model);
    }
    Show(parent, *LookOf(dress, model));
}

kit::PortraitView ViewOf(LocationDressUp place) {
    switch (place) {
        case Clothes: return {.Yaw = -62, .Pitch = 14};
        case Face: return {.Yaw = 18, .Pitch = 2};
        case Hair: return {.Yaw = 24, .Pitch = 8};
        case Wings: return {.Yaw = -40, .Pitch = 16};
        default: return {.Yaw = -22, .Pitch = 18};
    }
}

}  // namespace

void RegisterDressIcons() {
    for (const DressupTemplate& dress : DressupTemplate::Dic()) {
        // Other types have no look to show and get no icon from here.
        if (!IsAttached(dress.Type) && !IsPartOfModel(dress.Type)) continue;
        // The builder holds a reference to the table's row, so the table must stay where it is for
        // as long as icons may be drawn.
        kit::RegisterIcon(
            dress.Icon, kIconSize, [&dress](SceneNode& parent) { AddSubject(parent, dress); },
            ViewOf(dress.Type));
    }
}

// Also provides the head for the clothes icons, so a change to the cut here shows in those too.
void AddBust(SceneNode& parent, const pony::Breed& breed) {
    AddHead(parent, breed, UsualDress(breed, Face));
    // Cut short, or a long braid would leave little of the picture to the face.
    Show(parent, *LookOf(UsualDress(breed, Hair), breed),
         [](const Vector3& point) { return point.z > -0.2f && point.y > 0.54f; });
}

}  // namespace fw::content
