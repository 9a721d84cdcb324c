/*
 * Turns a named design into a node that draws it. The designs of all groups are gathered once into
 * a map, and MakeModel joins the pieces of one into a single mesh that is shared under the
 * building's name. Where parts move, the mesh also gets skin weights and bind poses, and AddJoints
 * gives the placed building its own joints. Pieces, bind poses and joints have to keep one order:
 * the body first, then one for each motion.
 */
#include "content/buildings/BuildingModel.h"

#include "content/buildings/Design.h"
#include "content/kit/Models.h"
#include "content/kit/Motions.h"
#include "content/kit/Wind.h"
#include "engine/render/MeshRenderer.h"

namespace fw::content {
namespace {

constexpr float kShadeStrength = 0.6f;
/// A building can be turned any way, so it glows a little and no wall is ever gloomy.
constexpr Color kAmbience = kWhite.WithAlpha(0.72f);
constexpr float kCycleSeconds = 3;

// What the copies of a building share. The motions are kept beside the mesh because joints are
// nodes and have to be made anew for each copy.
struct Model : Asset {
    Ref<Mesh> Geometry;
    std::vector<PartMotion> Motions;
};

const Designs& AllDesigns() {
    static const Designs all = [] {
        Designs designs;
        for (const auto group : {Cottages, StorybookHouses, TownBuildings, Fairground, Palaces, Carts, Kiosks,
                                 Playthings, Benches, GardenPieces, Lamps, Postboxes, WallPieces, Railings}) {
            // The map holds functions, so no building is modelled here. merge keeps the entry
            // already present, so if two groups used one name the earlier group would win without
            // a word.
            designs.merge(group());
        }
        return designs;
    }();
    return all;
}

Ref<Asset> MakeModel(const Design& design) {
    kit::Shape whole;
    for (const kit::Shape& piece : design.Pieces) whole += piece;
    // The reach of the shading grows with the building, within limits: a diagonal of 5 gives 0.4,
    // while those below about 3.1 stay at 0.25 and those above about 6.9 at 0.55.
    const float reach = Clamp(glm::length(whole.Extent().Size()) * 0.08f, 0.25f, 0.55f);
    const auto model = MakeRef<Model>();
    // Shading the joined shape lets the pieces darken one another. The vertices have to come out
    // in the order of the pieces, because the skin below is counted out piece by piece.
    model->Geometry = whole.Shaded(kShadeStrength, reach).Tint(kAmbience).ToMesh();
    model->Motions = design.Motions;
    if (design.Motions.empty()) return model;

    std::vector<SkinWeights>& skin = model->Geometry->Edit().Skin;
    // The counter has eight bits, so a design can have at most 255 pieces; with 256 the loop would
    // never end.
    for (std::uint8_t joint = 0; joint < design.Pieces.size(); ++joint) {
        skin.insert(skin.end(), design.Pieces[joint].Data().Positions.size(), {.Joints = {joint}});
        // Moves a piece from the building's space back to its own pivot, so that it turns about
        // that point. With a pivot at height 2, a vertex at 2.5 becomes 0.5, and the joint
        // standing at 2 lifts it back to 2.5.
        model->Geometry->BindPoses.push_back(
            ComposeMatrix(joint == 0 ? kZero : -design.Motions[joint - 1].Pivot));
    }
    return model;
}

std::vector<Handle<SceneNode>> AddJoints(SceneNode& body, const std::vector<PartMotion>& motions) {
    std::vector<Handle<SceneNode>> joints{&body};
    for (const PartMotion& motion : motions) {
        // A pivot is given in the building's space but a node's position is relative to its
        // parent. A rider at (1, 2.5, 0) on a carrier at (0, 2, 0) is placed at (1, 0.5, 0). The
        // carrier has to come earlier in the list, since its joint must already exist.
        const Vector3 origin = motion.Carrier == 0 ? kZero : motions[motion.Carrier - 1].Pivot;
        SceneNode* joint = kit::AddNode(joints[motion.Carrier].Get(), "Part", motion.Pivot - origin);
        // Later parts get a later phase, 0, 0.37, 0.74 and so on, so that neighbours do not rock
        // or bob in step.
        const float phase = 0.37f * (joints.size() - 1);
        switch (motion.Moves) {
            case PartMotion::Kind::Spin: kit::Spin(joint, motion.Amount, motion.Axis); break;
            case PartMotion::Kind::Rock:
                kit::Sway(joint, motion.Amount, kCycleSeconds, phase, motion.Axis);
                break;
            case PartMotion::Kind::Bob: kit::Bob(joint, motion.Amount, kCycleSeconds, phase); break;
        }
        joints.emplace_back(joint);
    }
    return joints;
}

}  // namespace

// The name has to be in the catalogue of designs, or at() throws when the model is made. Either
// way the caller gets a node "Renderer"; with moving parts it is also joint 0 and the parent of
// the others, so moving it carries the whole building.
SceneNode* AddBuildingModel(SceneNode& parent, const std::string& name) {
    const Ref<Model> model =
        Resources::Shared<Model>("Buildings/" + name, [&] { return MakeModel(AllDesigns().at(name)()); });
    const Ref<Material> look = kit::SharedLook(kit::kBreeze);
    if (model->Motions.empty()) return kit::AddMesh(&parent, "Renderer", model->Geometry, look);

    SceneNode* node = SceneNode::Create("Renderer", &parent);
    SkinnedMeshRenderer* renderer = node->Add<SkinnedMeshRenderer>();
    renderer->SetMesh(model->Geometry);
    renderer->SetMaterial(look);
    renderer->Joints = AddJoints(*node, model->Motions);
    return node;
}

}  // namespace fw::content
