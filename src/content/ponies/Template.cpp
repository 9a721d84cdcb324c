/*
 * Puts a whole pony together under a root node: skeleton, coat, a node for each dress that is part
 * of the model, anchors for the others, shadow, clips and liveliness. The skeleton comes first,
 * since nearly everything else is bound to its joints or hung on them. One table of anchors serves
 * both to make the nodes and to find them again by name.
 */
#include "content/ponies/Template.h"

#include "content/dresses/Wardrobe.h"
#include "content/kit/Models.h"
#include "content/ponies/Coat.h"
#include "content/ponies/Figure.h"
#include "content/ponies/Liveliness.h"
#include "content/ponies/Worn.h"
#include "content/ponies/clips/Clips.h"
#include "engine/animation/ClipPlayer.h"
#include "tables/DefaultDressupTemplate.h"
#include "tables/DressupTemplate.h"

namespace fw::content::pony {
namespace {

using Joints = std::vector<Handle<SceneNode>>;
using enum LocationDressUp;

struct Anchor {
    const char* Name;
    int Joint;
    /// In the pony's space.
    Vector3 At;
    // Empty for points where nothing is worn; an empty place equals no dress type, so these get no
    // adjustment nodes and AnchorsOf never returns them.
    std::optional<LocationDressUp> Place;
};

const std::vector<Anchor>& Anchors() {
    // A place may have several rows: shoes have one for each hoof, so Wear puts a copy on all
    // four.
    static const std::vector<Anchor> kAnchors = {
        {"location_Hat", kHead, kHatSeat, Hat},
        {"location_wings", kBody, kWingSeat, Wings},
        {"location_anklets", ShinOf(kFrontLeft), FootingOf(kFrontLeft), Anklets},
        {"location_shoes_01", HoofOf(kFrontLeft), FootingOf(kFrontLeft), Shoes},
        {"location_shoes_02", HoofOf(kFrontRight), FootingOf(kFrontRight), Shoes},
        {"location_shoes_03", HoofOf(kHindLeft), FootingOf(kHindLeft), Shoes},
        {"location_shoes_04", HoofOf(kHindRight), FootingOf(kHindRight), Shoes},
        {"Epos1", kBody, {0, 0.5f, 0.05f}},
        {"Epos7", kHead, kHatSeat},
        {"Epos9", kBody, {0, 0.08f, 0}},
        {"Epos10", kBody, kWingSeat},
    };
    return kAnchors;
}

void AddAnchors(SceneNode& root, const Joints& joints) {
    for (const Anchor& anchor : Anchors()) {
        // Turns the pony's space into the joint's. The hat's seat lies (0, 0.33, 0.02) from the
        // head joint, and grows with the head's scale as a hat does.
        SceneNode* node =
            kit::AddNode(joints[anchor.Joint].Get(), anchor.Name, anchor.At - RestOf(anchor.Joint));
        for (const DressupTemplate& dress : DressupTemplate::Dic()) {
            // One child for each dress that fits here, named by its adjustment; Wear later looks
            // it up by that name as the parent for the dress.
            if (dress.Type == anchor.Place) SceneNode::Create(dress.LocationAdjust, node);
        }
    }
    // These two hang on the root, so they keep still while the body's joints move.
    kit::AddNode(&root, "location_tips", {0, 1.3f, 0.15f});
    kit::AddNode(&root, "location_select", {0, 0.02f, 0});
}

void AddDressNodes(SceneNode& root, const Breed& breed, const Joints& joints) {
    SceneNode* mood = SceneNode::Create(std::string(kMoodNode), &root);
    SceneNode* wardrobe = SceneNode::Create("Wardrobe", &root);
    for (const DressupTemplate& dress : DressupTemplate::Dic()) {
        if (!IsPartOfModel(dress.Type)) continue;
        SceneNode* node = SceneNode::Create(dress.ResName, wardrobe);
        // Just the breed's default for each place starts switched on. The key is the number plus
        // 1000, so breed 3 looks up 1003, and the table needs a row for every type that is part of
        // the model.
        node->SetActive(
            DefaultDressupTemplate::Tem(1000 + breed.Number, static_cast<int>(dress.Type))->ResName ==
            dress.ResName);
        Worn* worn = dress.Type == Face ? node->Add<WornFace>() : node->Add<Worn>();
        worn->Joints = joints;
        // The closure holds references, so the table's row and the breed must outlive the pony.
        // The same goes for the coat's source.
        worn->Source = [&dress, &breed] { return LookOf(dress, breed); };
        // Null for anything but a face, so the expression node and the breed's number reach only
        // that.
        if (WornFace* face = node->Get<WornFace>()) {
            face->KeepsDetail = true;
            face->Mood = mood;
            face->Number = breed.Number;
        }
    }
}

}  // namespace

void BuildPony(SceneNode& root, const Breed& breed) {
    const Joints joints = AddSkeleton(root);
    Worn* coat = SceneNode::Create("Coat", &root)->Add<Worn>();
    coat->Joints = joints;
    // The face lies exactly on the coat, and would part from it if either were simplified.
    coat->KeepsDetail = true;
    coat->Source = [&breed] { return CoatLook(breed); };
    AddDressNodes(root, breed, joints);
    AddAnchors(root, joints);
    kit::AddBlobShadow(kit::AddNode(&root, std::string(kShadowNode), {0, 0, -0.02f}), 0.3f, 0.44f);

    // Liveliness fetches the ClipPlayer from its own node and uses it unchecked, so both must sit
    // on the root.
    AddClips(*root.Add<ClipPlayer>());
    root.Add<Liveliness>()->Tail = joints[kTailSwing];
}

std::vector<SceneNode*> AnchorsOf(const SceneNode& pony, LocationDressUp place) {
    std::vector<SceneNode*> nodes;
    // Gives an empty list for a place without anchors, in which case Wear has nothing to clear or
    // hang.
    for (const Anchor& anchor : Anchors()) {
        if (anchor.Place == place) nodes.push_back(pony.FindDescendant(anchor.Name));
    }
    return nodes;
}

}  // namespace fw::content::pony
