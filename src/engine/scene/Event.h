#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Handle.h"

namespace fw {

using Action = std::function<void()>;

/// Names one listener of one event; 0 names none.
using ListenerId = std::uint32_t;

namespace detail {

/// The part of an event that does not depend on its signature.
class ListenerList {
public:
    ListenerList() = default;
    /// Listeners belong to the event they were added to: a copy (of a cloned component, say) has none.
    ListenerList(const ListenerList&) {}
    ListenerList& operator=(const ListenerList&) = delete;
    ~ListenerList();

    /// Removes every listener of that owner.
    void Remove(const Object* owner);
    void Remove(ListenerId id);
    void Clear();
    bool HasListeners() const;

protected:
    struct Listener {
        virtual ~Listener() = default;
        bool IsLive() const { return !Removed && (Owner == ObjectId{} || Resolve(Owner)); }

        ObjectId Owner;
        ListenerId Id = 0;
        bool Removed = false;
    };
    using Listeners = std::vector<std::shared_ptr<Listener>>;

    ListenerId Append(const Object* owner, Listener* listener);
    /// A list that no later change touches; null when there never was a listener.
    std::shared_ptr<const Listeners> Snapshot() const { return mListeners; }

private:
    void Rebuild(std::shared_ptr<Listener> added);

    std::shared_ptr<const Listeners> mListeners;
    ListenerId mLastId = 0;
};

}  // namespace detail

template <class Signature>
class Event;

/// Calls its listeners in the order they were added. A listener falls silent with its owner. While the
/// event is raised, listeners may add (heard next time), remove or destroy anything, the event included.
template <class Result, class... Args>
class Event<Result(Args...)> : public detail::ListenerList {
public:
    using Callback = std::function<Result(Args...)>;

    /// A null `owner` listens until it is removed by id.
    ListenerId Add(const Object* owner, Callback callback) {
        return callback ? Append(owner, new Typed(std::move(callback))) : 0;
    }

    /// Gives the last listener's result, or false, zero or empty when nobody listens.
    Result Raise(Args... args) const {
        const auto listeners = Snapshot();
        if (!listeners) return Result();
        [[maybe_unused]] std::conditional_t<std::is_void_v<Result>, int, Result> result{};
        for (const auto& listener : *listeners) {
            if (!listener->IsLive()) continue;
            const Callback& call = static_cast<const Typed&>(*listener).Call;
            if constexpr (std::is_void_v<Result>) {
                call(args...);
            } else {
                result = call(args...);
            }
        }
        if constexpr (!std::is_void_v<Result>) return result;
    }

private:
    struct Typed : Listener {
        explicit Typed(Callback callback) : Call(std::move(callback)) {}
        Callback Call;
    };
};

}  // namespace fw
