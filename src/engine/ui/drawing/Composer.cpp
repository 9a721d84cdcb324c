/*
 * Flattens node trees into a sorted list of entries and turns that into draw items. Gather has to
 * come first: Visit walks the tree and fills mEntries and mLayers, with placements relative to the
 * top node, and the sort settles what covers what. Paint then lets each widget write to a Canvas
 * over mMesh, AddOthers passes on the other drawables, and AddRuns submits the mesh once it is
 * complete. The lists, the mesh and the materials are members that every call uses again.
 */
#include "engine/ui/drawing/Composer.h"

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneNode.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/Widget.h"

namespace fw {
namespace {

/// A node may swell this much, as pop-ins do, before its pictures are made finer.
constexpr float kFreeSwell = 1.3f;
constexpr float kMostZoom = 4;

float PlanarScale(const Matrix4& matrix) {
    return std::max(glm::length(Vector3(matrix[0])), glm::length(Vector3(matrix[1])));
}

float ZoomFor(const Matrix4& placement) {
    float zoom = 1;
    while (zoom * kFreeSwell < PlanarScale(placement) && zoom < kMostZoom) zoom *= 1.5f;
    return zoom;
}

/// The upright rectangle around `area` once it is placed, less what lies outside `clip`.
Rect Placed(const Rect& area, const Matrix4& placement, const std::optional<Rect>& clip) {
    const Bounds box = Bounds{{area.Min(), 0}, {area.Max(), 0}}.Transformed(placement);
    Vector2 low(box.Min);
    Vector2 high(box.Max);
    if (clip) {
        low = glm::max(low, clip->Min());
        high = glm::min(high, clip->Max());
    }
    // Width or height comes out negative when the area lies outside the clip; callers test for
    // that.
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

/// Screen pixels in one of the node's units, in coarse steps, as the camera may zoom all the time.
float WorldDensity(const SceneNode& node, const DrawList& list) {
    const Camera& camera = list.Viewer();
    const float distance = std::max(glm::distance(node.Position(), list.EyePosition()), camera.NearClip);
    const float halfView = camera.IsOrthographic ? camera.OrthographicSize
                                                 : distance * std::tan(Radians(camera.FieldOfView) / 2);
    const float density = PlanarScale(node.WorldMatrix()) * list.PixelSize().y / (2 * halfView);
    // Rounds to a power of two between 0.25 and 4; 1.7, for one, becomes 2.
    return std::exp2(std::round(std::log2(Clamp(density, 0.25f, kMostZoom))));
}

}  // namespace

// Climbs to the root of the scene, beyond the node where a drawing may have begun. A panel of
// depth 2 under one of depth 5 sorts as 5.
int SortingDepth(const Panel& panel) {
    int depth = panel.Depth();
    for (const SceneNode* node = panel.Node()->Parent(); node; node = node->Parent()) {
        const Panel* above = node->Get<Panel>();
        if (above && !node->Get<UiRoot>()) depth = std::max(depth, above->Depth());
    }
    return depth;
}

// `roots` must not be empty. Sort orders rise along the sorted entries: with widgets at 0, a group
// of meshes that needs two orders takes 1 and 2, and the widgets after it go on at 3. The changed
// order also makes the Canvas open a new run, so meshes can lie between widgets.
void Composer::DrawInterface(std::span<const SceneNode* const> roots, DrawList& list) {
    Gather(roots);
    const float density = list.PixelSize().y / kUiHeight;
    Canvas canvas(mMesh.Edit());
    for (auto entry = mEntries.begin(); entry != mEntries.end();) {
        if (entry->Flat) {
            Paint(*entry, density * ZoomFor(entry->Where.Placement), canvas);
            ++entry;
            continue;
        }
        // The group holds at least `entry` itself, so the loop always moves on.
        const auto end = std::find_if(entry, mEntries.end(), [&](const Entry& next) {
            return next.Flat || next.Depth != entry->Depth ||
                   next.Where.LayerIndex != entry->Where.LayerIndex;
        });
        canvas.Current.SortOrder = AddOthers({entry, end}, canvas.Current.SortOrder + 1, list);
        entry = end;
    }
    AddRuns(canvas, *roots.front(), "Widget", list);
}

void Composer::DrawInWorld(const SceneNode& top, int sortOrder, DrawList& list) {
    Gather(std::array{&top});
    const float density = WorldDensity(top, list);
    Canvas canvas(mMesh.Edit());
    canvas.Current.SortOrder = sortOrder;
    for (const Entry& entry : mEntries) {
        if (entry.Flat) Paint(entry, density * ZoomFor(entry.Where.Placement), canvas);
    }
    // The bounds are known only after painting, so the test for visibility comes last.
    if (list.IsInView(mMesh.LocalBounds().Transformed(top.WorldMatrix()))) {
        AddRuns(canvas, top, "Unlit/Transparent", list);
    }
}

void Composer::Gather(std::span<const SceneNode* const> tops) {
    mEntries.clear();
    // Layer 0 has no clip and depth 0, and takes whatever hangs under no panel.
    mLayers.assign(1, {});
    for (const SceneNode* top : tops) Visit(*top, {});
    // The layer index comes before the entry's own depth, so that two panels of equal depth do not
    // mix their widgets. Full ties keep the order of the tree.
    std::ranges::stable_sort(mEntries, {}, [&](const Entry& entry) {
        return std::tuple(mLayers[entry.Where.LayerIndex].Depth, entry.Where.LayerIndex, entry.Depth);
    });
}

// Takes the context by value, so what a node changes reaches its children but not its siblings.
void Composer::Visit(const SceneNode& node, Context context) {
    const std::size_t first = mEntries.size();
    for (Component* component : node.Components()) {
        if (const auto* button = dynamic_cast<const Button*>(component)) {
            context.Placement *= ComposeMatrix(kZero, kNoRotation, Vector3(button->ShownScale()));
            context.Owner = button;
        } else if (const auto* among = dynamic_cast<const DepthAmongWidgets*>(component)) {
            context.MeshDepth = among->Depth;
        } else if (auto* drawable = dynamic_cast<Drawable*>(component)) {
            if (const auto* widget = dynamic_cast<const Widget*>(drawable)) {
                // Counts even when the widget is not running, so its alpha still fades the
                // children.
                context.Tint.a *= widget->Alpha();
                if (widget->IsRunning()) mEntries.push_back({.Flat = widget, .Depth = widget->Depth()});
            } else if (const auto* panel = dynamic_cast<const Panel*>(drawable)) {
                EnterPanel(*panel, context);
            } else if (drawable->IsRunning()) {
                mEntries.push_back({.Other = drawable});
            }
        }
    }
    // Drops this node's entries and never enters its children.
    if (context.Tint.a <= kInvisibleAlpha) return mEntries.resize(first);

    // The owner is handed down because the tinted node may lie below the button. From there the
    // tint passes on to that node's children.
    if (const Button* button = context.Owner) {
        const SceneNode* tinted = button->FeedbackTarget ? button->FeedbackTarget.Get() : button->Node();
        if (tinted == &node) context.Tint = context.Tint * button->ShownTint();
    }
    // Filled in only now, so that a button or panel that comes later among the components still
    // counts for the entries before it. Meshes without a depth of their own get the largest int
    // and so end up above the widgets of their layer.
    for (Entry& entry : std::span(mEntries).subspan(first)) {
        entry.Where = context;
        if (entry.Other) entry.Depth = context.MeshDepth;
    }
    const Matrix4 placement = context.Placement;
    for (const SceneNode* child : node.Children()) {
        if (!child->IsActive()) continue;
        context.Placement =
            placement * ComposeMatrix(child->LocalPosition(), child->LocalRotation(), child->LocalScale());
        Visit(*child, context);
    }
}

// Clips nest: the window is cut by the clip of the layer around it, and a panel that does not clip
// passes that one on. A panel that is disabled or has no visible window gets alpha 0, on which
// Visit drops the whole subtree.
void Composer::EnterPanel(const Panel& panel, Context& context) {
    std::optional<Rect> clip = mLayers[context.LayerIndex].Clip;
    if (panel.IsClipping()) clip = Placed(panel.Window(), context.Placement, clip);
    const bool shows = panel.IsEnabled() && (!clip || (clip->width > 0 && clip->height > 0));
    context.Tint.a *= shows ? panel.Alpha() : 0;
    context.LayerIndex = static_cast<int>(mLayers.size());
    mLayers.push_back({SortingDepth(panel), clip});
}

void Composer::Paint(const Entry& entry, float density, Canvas& canvas) const {
    const std::optional<Rect>& clip = mLayers[entry.Where.LayerIndex].Clip;
    if (clip) {
        const Rect showing = Placed(entry.Flat->PaintedRect(), entry.Where.Placement, clip);
        if (showing.width <= 0 || showing.height <= 0) return;
    }
    // Carries the sort order over from DrawInterface or DrawInWorld and empties Custom, so one
    // widget's material does not stick to the next.
    canvas.Current = {entry.Where.Placement, entry.Where.Tint, density, clip, canvas.Current.SortOrder};
    entry.Flat->Paint(canvas);
}

// Collects the items in a list of its own and renumbers them without gaps. Ranks (2, 0), (3, 5)
// and (3, 9) with `sortOrder` 4 become 4, 5 and 6, and 7 is returned. Items of equal rank share a
// number.
int Composer::AddOthers(std::span<const Entry> entries, int sortOrder, DrawList& list) const {
    DrawList own(list.Viewer(), list.PixelSize());
    for (const Entry& entry : entries) {
        // A mesh cannot be cut at a window's edge; it goes when its origin has left the window.
        const std::optional<Rect>& clip = mLayers[entry.Where.LayerIndex].Clip;
        if (!clip || clip->Contains(Vector2(entry.Where.Placement[3]))) entry.Other->Submit(own);
    }

    const auto rankOf = [](const DrawItem& item) {
        return std::pair(item.Queue.value_or(item.Look->Queue()), item.SortOrder);
    };
    std::map<std::pair<int, int>, int> orders;
    for (const DrawItem& item : own.Items()) orders[rankOf(item)];
    for (auto& [rank, order] : orders) order = sortOrder++;
    for (DrawItem item : own.Items()) {
        item.SortOrder = orders[rankOf(item)];
        // The widgets' runs use the same queue, so from here on the sort order alone decides
        // between them and the meshes.
        item.Queue = kTransparentQueue;
        list.Add(item);
    }
    return sortOrder;
}

// The items point to mMesh and the materials, so these must stay as they are until the list is
// drawn. Each run has a material of its own because the texture is set on it. A material keeps the
// shader it was made with, so one Composer should stay with one shader.
void Composer::AddRuns(const Canvas& canvas, const SceneNode& top, std::string_view shader, DrawList& list) {
    mMaterials.resize(canvas.Runs().size());
    auto material = mMaterials.begin();
    for (const Canvas::Run& run : canvas.Runs()) {
        if (!*material) *material = MakeRef<Material>(shader);
        (*material)->SetMainTexture(run.Picture);
        list.Add({.Geometry = &mMesh,
                  .Look = run.Custom ? run.Custom.get() : material->get(),
                  .World = top.WorldMatrix(),
                  .FirstIndex = run.FirstIndex,
                  .IndexCount = run.IndexCount,
                  .Queue = kTransparentQueue,
                  .SortOrder = run.SortOrder,
                  .Clip = run.Clip});
        ++material;
    }
}

}  // namespace fw
