#pragma once

#include "engine/render/Drawable.h"
#include "engine/ui/drawing/Canvas.h"

namespace fw {

class Button;
class Panel;
class Widget;

/// A panel's depth as it is sorted: at least that of the panels it hangs under, UI roots aside.
int SortingDepth(const Panel& panel);

/// Puts the widgets of whole subtrees in order and turns them into a few draws.
class Composer {
public:
    /// The roots are taken to stand where the first does. Their meshes and particles are drawn too.
    void DrawInterface(std::span<const SceneNode* const> roots, DrawList& list);
    void DrawInWorld(const SceneNode& top, int sortOrder, DrawList& list);

private:
    struct Layer {
        int Depth = 0;
        std::optional<Rect> Clip;
    };
    /// What a node inherits.
    struct Context {
        Matrix4 Placement;
        Color Tint;
        int LayerIndex = 0;
        int MeshDepth = std::numeric_limits<int>::max();
        const Button* Owner = nullptr;
    };
    /// A widget, or else another drawable.
    struct Entry {
        const Widget* Flat = nullptr;
        Drawable* Other = nullptr;
        int Depth = 0;
        Context Where;
    };

    void Gather(std::span<const SceneNode* const> tops);
    void Visit(const SceneNode& node, Context context);
    void EnterPanel(const Panel& panel, Context& context);
    void Paint(const Entry& entry, float density, Canvas& canvas) const;
    /// Gives the sort order that is free after it.
    int AddOthers(std::span<const Entry> entries, int sortOrder, DrawList& list) const;
    void AddRuns(const Canvas& canvas, const SceneNode& top, std::string_view shader, DrawList& list);

    std::vector<Layer> mLayers;
    std::vector<Entry> mEntries;
    Mesh mMesh;
    std::vector<Ref<Material>> mMaterials;
};

}  // namespace fw
