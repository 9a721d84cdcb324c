#pragma once

#include "tables/LocationDressUp.h"
#include "tables/TemplateTable.h"

namespace fw {

/// Every dress, keyed by its id, in the order of the chest.
struct DressupTemplate : TemplateTable<DressupTemplate> {
    std::string key;
    LocationDressUp Type = LocationDressUp::Clothes;
    /// Whether the dress can be tinted.
    bool IsNeedShowColorBox = false;
    std::string Icon;
    /// For what is attached to the pony: the child of each anchor that holds it.
    std::string LocationAdjust;
    /// By place: a node of the pony's model, the node template to attach, or a texture.
    std::string ResName;
    /// Whether the dress carries the "new" badge until it is first worn.
    bool IsLocked = false;
    /// The node of the pony and the particle effect for putting the dress on; it takes both to show one.
    std::string EffectPoint;
    std::string EffectName;
    /// Empty, or "pony:level" for a dress that has to be earned.
    std::string LevelCondition;

    static std::vector<DressupTemplate> Rows();
};

}  // namespace fw
