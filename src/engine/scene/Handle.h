#pragma once

#include <cstddef>
#include <type_traits>
#include <typeinfo>

#include "engine/scene/Object.h"

namespace fw {

namespace detail {
[[noreturn]] void EmptyHandleUsed(const std::type_info& type);
}

/// A reference that reads as empty once its object is destroyed. Whatever outlives a call holds one;
/// plain pointers are for arguments, results and locals, and the two convert freely.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : mId(object ? object->Id() : ObjectId{}) {}
    template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Handle(const Handle<U>& other)
        : mId(other.Id()) {}
    /// A cloned component points at the clone of whatever it pointed at inside the cloned subtree.
    Handle(const Handle& other) noexcept : mId(detail::gCloning ? detail::CopyOf(other.mId) : other.mId) {}
    Handle& operator=(const Handle&) = default;

    /// The object, or null.
    T* Get() const { return static_cast<T*>(detail::Resolve(mId)); }
    operator T*() const { return Get(); }
    explicit operator bool() const { return detail::Resolve(mId) != nullptr; }

    /// Stop the program with a clear message when the handle is empty.
    T* operator->() const {
        T* object = Get();
        if (!object) detail::EmptyHandleUsed(typeid(T));
        return object;
    }
    T& operator*() const { return *operator->(); }

    ObjectId Id() const { return mId; }

private:
    ObjectId mId;
};

}  // namespace fw
