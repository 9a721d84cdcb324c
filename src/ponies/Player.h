#pragma once

#include <map>
#include <span>
#include <vector>

#include "core/animation/Entity.h"
#include "engine/scene/SceneNode.h"
#include "tables/LocationDressUp.h"

namespace fw {

class Label;
class Material;
class Sprite;
struct PlayerTemplate;

/// A pony in any scene. It takes its key from its node's name, wears the saved outfit, beats its wings in
/// step with its body and carries a tips bubble. Subclasses override the Super hooks and OnTick.
///
/// A pony's template has a ClipPlayer on its root and, at any depth:
///  - the anchors "location_Hat", "location_anklets", "location_wings" and "location_shoes_01" to "_04",
///    each with a child for every LocationAdjust of its place, and "location_tips";
///  - a node for the ResName of every dress of the places Clothes, Face, Hair and Leg.
/// What is tinted is the first material of the MeshRenderer on a dress's own node: its main colour, and
/// "_HueFactor" (1 tinted, -1 not). Wings have a ClipPlayer on their root.
///
/// The bubble, "Entities/Items/NodeTemplate/DialogBoxTips", holds the Label "TipsContent", the Sprite
/// "TipsBg", the item slots "Pos0N" and the inactive ticks "PR_Ok_01" to "PR_Ok_03".
class Player : public Entity {
public:
    using LocationDressUp = fw::LocationDressUp;

    /// The dress key that stands for the pony's own default.
    static constexpr int kDefaultDress = -1;

    // These give null when the pony's template is missing. Without a key they build the selected pony.

    template <class T = Player>
    static T* Create(int key, SceneNode* parent) {
        SceneNode* body = Instantiate(key, parent);
        return body ? body->Add<T>() : nullptr;
    }
    template <class T = Player>
    static T* Create(SceneNode* parent) {
        return Create<T>(SelectedKey(), parent);
    }
    /// Builds the pony in the place of `placeholder`, which is destroyed.
    template <class T = Player>
    static T* Replace(int key, SceneNode* placeholder) {
        T* pony = Create<T>(key, placeholder->Parent());
        if (pony) pony->TakePlaceOf(*placeholder);
        return pony;
    }
    template <class T = Player>
    static T* Replace(SceneNode* placeholder) {
        return Replace<T>(SelectedKey(), placeholder);
    }

    int Key() const { return mKey; }
    const PlayerTemplate* Template() const;
    int Exp() const;
    /// Saves the level that goes with it as well.
    void SetExp(int exp);
    int Level() const;

    // The wardrobe. Every change is saved at once.

    /// A key that is no dress of that place counts as kDefaultDress.
    void PutonDress(LocationDressUp location, int dressKey);
    void TakeoffDress(LocationDressUp location) { PutonDress(location, kDefaultDress); }
    int QueryDress(LocationDressUp location) const;
    int QueryDressHueIndex(LocationDressUp location) const;
    /// Tints what is worn there, if it can be tinted. A slot that the hue wheel lacks counts as 0.
    void SetDressHueIndex(LocationDressUp location, int hueIndex);

    using Entity::PlayAnimation;
    void PlayAnimation(std::string_view name, WrapMode wm, float fadelength,
                       float maxAniCompletedProcess) override;
    /// Null while it wears none.
    Entity* CurrentWings() const { return mCurrentWings; }

    /// Shuffles in place.
    static void RndStrs(std::span<std::string> strings);

    // The tips bubble.

    /// Puts the template "Entities/Items/NodeTemplate/" + name into the slot of that index.
    void ShowItem(const std::string& name, int index, float offset);
    /// Ticks a slot off.
    void SetRight(int index);
    /// Removes the items and the ticks.
    void ResetPos();
    void ShowDialogue(const std::string& text);
    void HideDialogue();
    /// The bubble's node.
    SceneNode* DialogTips() const { return mDialogTips; }

protected:
    virtual void SuperAwake();
    virtual void SuperStart() {}
    virtual void SuperDestroy() {}

    int mKey = 1001;
    /// The body clip asked for last.
    std::string mCurrentAniName;

private:
    using Nodes = std::vector<Handle<SceneNode>>;

    static int SelectedKey();
    static SceneNode* Instantiate(int key, SceneNode* parent);
    void TakePlaceOf(SceneNode& placeholder);

    void Awake() final;
    void Start() final { SuperStart(); }
    void OnDestroy() final { SuperDestroy(); }

    void InitWardrobe();
    void RemoveDress(LocationDressUp location);
    void LoadDress(LocationDressUp location, int dressKey, const std::string& resName,
                   const std::string& locationAdjust);
    void ShowDressNode(SceneNode& node, int dressKey);
    void UpdateWings();
    void InitTips();
    void OpenTips();

    std::map<LocationDressUp, int> mCurrentDresses;
    /// For the places whose dresses are parts of the model: all those parts.
    std::map<LocationDressUp, Nodes> mInMeshDresses;
    /// For the places whose dresses are attached: their anchors.
    std::map<LocationDressUp, Nodes> mBindLocations;
    /// By dress key, for the dresses that can be tinted.
    std::map<int, std::vector<Handle<Material>>> mAllDressesMatrials;
    Handle<Entity> mCurrentWings;

    Handle<SceneNode> mDialogTips;
    Handle<Label> mTipsContent;
    Handle<Sprite> mTipsBg;
    Nodes mItemList;
};

}  // namespace fw
