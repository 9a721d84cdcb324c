#include "engine/render/Batches.h"

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace fw {
namespace {

struct Entry {
    const DrawItem* Item;
    Matrix4 Placement;
    int Queue;
    bool IsMirrored;
    /// Lower is drawn first within a queue and a sort order.
    float Rank;
    /// The entry that is drawn first among those it can be joined with.
    const Entry* Leader = nullptr;

    bool IsOpaque() const { return Queue <= kSkyQueue; }
    auto Order() const { return std::tuple(Queue, Item->SortOrder, Rank, Item); }
    /// Equal for entries that can be drawn together.
    auto Kind() const {
        const DrawItem* alone = Item->Clip || !Item->Joints.empty() ? Item : nullptr;
        return std::tuple(Item->Geometry, Item->Look, Queue, Item->SortOrder, Item->FirstIndex,
                          Item->IndexCount, IsMirrored, alone);
    }
};

Entry MakeEntry(const DrawItem& item, const DrawList& list, const Vector3& forward) {
    Entry entry{&item, item.World, item.Queue.value_or(item.Look->Queue()),
                glm::determinant(glm::mat3(item.World)) < 0, 0};
    entry.Placement[3] -= Vector4(list.EyePosition(), 0);

    const Bounds& bounds = item.Geometry->LocalBounds();
    const Vector3 center = TransformPoint(entry.Placement, bounds.Center());
    const float distance = list.Viewer().IsOrthographic ? glm::dot(center, forward) : glm::length(center);
    // Opaque things go by their far side, so the ground comes after all that stands on it and hides it.
    const float radius = glm::length(glm::mat3(item.World) * bounds.Size()) / 2;
    entry.Rank = entry.IsOpaque() ? distance + radius : -distance;
    if (std::isnan(entry.Rank)) entry.Rank = 0;
    return entry;
}

}  // namespace

BatchList MakeBatches(const DrawList& list) {
    const Vector3 forward = list.EyeRotation() * kForward;
    std::vector<Entry> entries;
    entries.reserve(list.Items().size());
    for (const DrawItem& item : list.Items()) entries.push_back(MakeEntry(item, list, forward));

    std::vector<Entry*> sorted;
    for (Entry& entry : entries) sorted.push_back(&entry);
    std::ranges::sort(sorted, {},
                      [](const Entry* entry) { return std::pair(entry->Kind(), entry->Order()); });
    // Opaque entries follow the nearest of their kind. Blended ones must keep their own turn.
    const Entry* leader = nullptr;
    for (Entry* entry : sorted) {
        if (!leader || !entry->IsOpaque() || leader->Kind() != entry->Kind()) leader = entry;
        entry->Leader = leader;
    }
    std::ranges::stable_sort(sorted, {}, [](const Entry* entry) { return entry->Leader->Order(); });

    BatchList result;
    result.Placements.reserve(sorted.size());
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        if (i == 0 || sorted[i - 1]->Kind() != sorted[i]->Kind()) {
            result.Batches.push_back({sorted[i]->Item, sorted[i]->IsMirrored, i});
        }
        ++result.Batches.back().Count;
        result.Placements.push_back(sorted[i]->Placement);
    }
    return result;
}

}  // namespace fw
