/*
 * Gives objects their ids and makes stale ids resolve to null. An id pairs a slot index with a
 * generation: construction fills a slot, and expiry empties it and raises the generation. While a
 * CloneMap lives, copies take ids reserved for them beforehand, so references within the copied
 * subtree can be translated. A source must be reserved before anything that refers to it is
 * copied.
 */
#include "engine/scene/Object.h"

#include <cxxabi.h>

#include <vector>

#include "engine/platform/Log.h"
#include "engine/scene/Cloning.h"
#include "engine/scene/Handle.h"

namespace fw {
namespace {

/// Slot 0 never has a tenant, so the empty id resolves without a special case.
struct ObjectTable {
    std::vector<detail::ObjectSlot> Slots{1};
    std::vector<std::uint32_t> FreeSlots;
};

ObjectTable& Table() {
    static ObjectTable& table = *new ObjectTable;  // Never destroyed: static objects leave it last.
    return table;
}

detail::ObjectSlot gBeforeFirstObject;
const CloneMap* gCloneMap = nullptr;

ObjectId ReserveId() {
    ObjectTable& table = Table();
    if (table.FreeSlots.empty()) {
        table.FreeSlots.push_back(static_cast<std::uint32_t>(table.Slots.size()));
        table.Slots.push_back({nullptr, 1});
        // Growth may have moved the storage, and Resolve reads through this raw pointer.
        detail::gObjectSlots = table.Slots.data();
    }
    const std::uint32_t index = table.FreeSlots.back();
    table.FreeSlots.pop_back();
    return {index, table.Slots[index].Generation};
}

}  // namespace

detail::ObjectSlot* detail::gObjectSlots = &gBeforeFirstObject;
bool detail::gCloning = false;

ObjectId detail::CopyOf(ObjectId id) {
    return gCloneMap->CopyOf(id);
}

void detail::EmptyHandleUsed(const std::type_info& type) {
    const char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
    Log::Fatal(
        fmt::format("An empty handle to a {} was used: it was never set, or its object has been destroyed.",
                    readable ? readable : type.name()));
}

Object::Object() : mId(ReserveId()) {
    detail::gObjectSlots[mId.Index].Tenant = this;
}

Object::Object(const Object& other) : mId(detail::gCloning ? detail::CopyOf(other.mId) : other.mId) {
    // An unchanged id means that nothing was reserved for the source, or that no cloning is under
    // way.
    if (mId == other.mId) mId = ReserveId();
    detail::gObjectSlots[mId.Index].Tenant = this;
}

Object::~Object() {
    Expire();
}

// Expiring {5, 1} leaves slot 5 at generation 2, so its next tenant is {5, 2}. The destructor
// comes here again after an early expiry, and the check keeps the slot from being freed twice.
void Object::Expire() {
    if (!IsAlive()) return;
    detail::gObjectSlots[mId.Index] = {nullptr, mId.Generation + 1};
    Table().FreeSlots.push_back(mId.Index);
}

CloneMap::CloneMap() {
    gCloneMap = this;
    detail::gCloning = true;
}

CloneMap::~CloneMap() {
    detail::gCloning = false;
    gCloneMap = nullptr;
    for (const auto& [source, copy] : mCopies) {
        // A component that started afresh never took the id kept for it.
        detail::ObjectSlot& slot = detail::gObjectSlots[copy.Index];
        if (slot.Tenant) continue;
        // Copied handles may hold the unused id; the new generation keeps them empty once the slot
        // is reused.
        ++slot.Generation;
        Table().FreeSlots.push_back(copy.Index);
    }
}

void CloneMap::Reserve(const Object& source) {
    mCopies[source.Id()] = ReserveId();
}

ObjectId CloneMap::CopyOf(ObjectId id) const {
    const auto found = mCopies.find(id);
    return found == mCopies.end() ? id : found->second;
}

}  // namespace fw
