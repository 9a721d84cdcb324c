#pragma once

#include <cstdint>
#include <memory>

namespace fw {

class Object;

/// A place in the object table and the generation of its tenant. Zeros name nothing.
struct ObjectId {
    std::uint32_t Index = 0;
    std::uint32_t Generation = 0;

    auto operator<=>(const ObjectId&) const = default;
};

namespace detail {

struct ObjectSlot {
    Object* Tenant = nullptr;
    std::uint32_t Generation = 0;
};

extern ObjectSlot* gObjectSlots;
extern bool gCloning;

inline Object* Resolve(ObjectId id) {
    const ObjectSlot& slot = gObjectSlots[id.Index];
    return slot.Generation == id.Generation ? slot.Tenant : nullptr;
}

/// While a subtree is cloned: the id of the copy of `id`, or `id` itself for what lies outside.
ObjectId CopyOf(ObjectId id);

}  // namespace detail

/// Anything that a Handle can name, and so anything that can own a listener or be a tween's target:
/// nodes, components, assets, and plain classes that derive from it. Main thread only.
class Object {
public:
    Object();
    /// A copy is another object, with an id of its own.
    Object(const Object& other);
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    ObjectId Id() const { return mId; }
    /// False for a destroyed node or component whose memory lingers until the end of the frame.
    bool IsAlive() const { return detail::Resolve(mId) != nullptr; }

protected:
    /// Empties every handle to this object ahead of its destructor.
    void Expire();

private:
    ObjectId mId;
};

/// Shared ownership of an asset.
template <class T>
using Ref = std::shared_ptr<T>;

template <class T, class... Args>
Ref<T> MakeRef(Args&&... args) {
    return std::make_shared<T>(std::forward<Args>(args)...);
}

/// A member that a clone does not inherit: it starts afresh in the copy. For what a component sets up
/// when it wakes (a body in the physics world, a voice, a cache).
template <class T>
struct NotCloned : T {
    using T::T;
    using T::operator=;
    NotCloned() = default;
    NotCloned(const NotCloned&) : T() {}
    NotCloned& operator=(const NotCloned&) = delete;
};

}  // namespace fw
