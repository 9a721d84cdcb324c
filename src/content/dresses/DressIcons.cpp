#include "content/dresses/DressIcons.h"

#include "content/dresses/Wardrobe.h"
#include "content/kit/Icons.h"
#include "content/kit/Models.h"
#include "content/kit/sculpt/Clay.h"
#include "content/ponies/Coat.h"
#include "content/ponies/Figure.h"
#include "tables/DefaultDressupTemplate.h"
#include "tables/DressupTemplate.h"

namespace fw::content {
namespace {

using enum LocationDressUp;
using Test = bool (*)(const Vector3& point);

const Vector2 kIconSize{112, 112};
constexpr Color kDummyCoat = Color::Hex(0xF6EAF4);

/// Shows, unposed and facing the light, the triangles of a look that have a corner which passes the test.
void Show(
    SceneNode& parent, const Look& look, Test isShown = [](const Vector3&) { return true; }) {
    MeshData part = kit::sculpt::Excerpt(look.Geometry->Data(), [&](const kit::sculpt::Triangle& corners) {
        return std::ranges::any_of(corners, isShown);
    });
    part.Skin.clear();
    kit::AddMesh(&parent, "Part", MakeRef<Mesh>(std::move(part)), look.Surface)->SetLocalEuler({0, 180, 0});
}

const DressupTemplate& UsualDress(const pony::Breed& breed, LocationDressUp place) {
    const std::string& name =
        DefaultDressupTemplate::Tem(1000 + breed.Number, static_cast<int>(place))->ResName;
    return *std::ranges::find(DressupTemplate::Dic(), name, &DressupTemplate::ResName);
}

void AddHead(SceneNode& parent, const pony::Breed& breed, const DressupTemplate& face) {
    Show(parent, *pony::CoatLook(breed), [](const Vector3& point) { return point.y > 0.64f; });
    Show(parent, *LookOf(face, breed));
}

void AddMane(SceneNode& parent, const pony::Breed& breed, const DressupTemplate& hair) {
    Show(parent, *LookOf(hair, breed), [](const Vector3& point) { return point.z > -0.2f; });
}

/// A pale stuffed shape that fills clothes out.
Ref<Look> Dummy() {
    return SharedLook("Dummy", [] {
        Garment dummy{.Shader = kSolidShader};
        const auto stuffing = [](const Vector3& point) {
            return -kit::sculpt::Melt(-pony::BodyDistance(point),
                                      0.64f - point.y - 0.55f * std::max(point.z - 0.02f, 0.0f), 0.03f);
        };
        MeshData shape =
            kit::sculpt::Cast(stuffing, {{{-0.25f, -0.06f, -0.39f}, {0.25f, 0.7f, 0.33f}}, 0.024f});
        shape.Uvs.resize(shape.Positions.size());
        dummy.Add(shape, kDummyCoat);
        return dummy;
    });
}

void AddSubject(SceneNode& parent, const DressupTemplate& dress) {
    const pony::Breed& model = pony::BreedOf(1);
    if (dress.Type == Face) return AddHead(parent, model, dress);
    if (dress.Type == Hair) {
        AddHead(parent, model, UsualDress(model, Face));
        return AddMane(parent, model, dress);
    }
    if (dress.Type == Leg) {
        Show(parent, *Dummy(), [](const Vector3& point) { return point.z > 0 && point.y < 0.1f; });
        return Show(parent, *LookOf(dress, model), [](const Vector3& point) { return point.z > -0.035f; });
    }
    if (dress.Type == Clothes) Show(parent, *Dummy());
    Show(parent, *LookOf(dress, model));
}

kit::PortraitView ViewOf(LocationDressUp place) {
    switch (place) {
        case Clothes: return {.Yaw = -68, .Pitch = 20};
        case Face: return {.Yaw = -8, .Pitch = 2};
        case Hair: return {.Yaw = -48, .Pitch = 8};
        case Wings: return {.Yaw = -14, .Pitch = 12};
        default: return {.Yaw = -22, .Pitch = 18};
    }
}

}  // namespace

void RegisterDressIcons() {
    for (const DressupTemplate& dress : DressupTemplate::Dic()) {
        if (!IsAttached(dress.Type) && !IsPartOfModel(dress.Type)) continue;
        kit::RegisterIcon(
            dress.Icon, kIconSize, [&dress](SceneNode& parent) { AddSubject(parent, dress); },
            ViewOf(dress.Type));
    }
}

void AddBust(SceneNode& parent, const pony::Breed& breed) {
    AddHead(parent, breed, UsualDress(breed, Face));
    AddMane(parent, breed, UsualDress(breed, Hair));
}

}  // namespace fw::content
