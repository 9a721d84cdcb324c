/*
 * Keeps listeners in a list that is replaced, not changed, on each addition or removal. A raise
 * under way goes on with the list it took, and the Removed flag, which sits in the shared
 * listener, tells it whom to skip.
 */
#include "engine/scene/Event.h"

#include <algorithm>

namespace fw::detail {

ListenerList::~ListenerList() {
    // Marks the listeners too, so a raise that outlives the event calls no more of them.
    Clear();
}

void ListenerList::Remove(const Object* owner) {
    // A null owner removes nothing; listeners added without one go by id or by Clear.
    if (!mListeners || !owner) return;
    for (const auto& listener : *mListeners) listener->Removed |= listener->Owner == owner->Id();
    Rebuild(nullptr);
}

void ListenerList::Remove(ListenerId id) {
    if (!mListeners) return;
    for (const auto& listener : *mListeners) listener->Removed |= listener->Id == id;
    Rebuild(nullptr);
}

void ListenerList::Clear() {
    if (!mListeners) return;
    for (const auto& listener : *mListeners) listener->Removed = true;
    mListeners.reset();
}

bool ListenerList::HasListeners() const {
    return mListeners &&
           std::ranges::any_of(*mListeners, [](const auto& listener) { return listener->IsLive(); });
}

ListenerId ListenerList::Append(const Object* owner, Listener* listener) {
    listener->Owner = owner ? owner->Id() : ObjectId{};
    // Counts up before use, so the first id is 1.
    listener->Id = ++mLastId;
    Rebuild(std::shared_ptr<Listener>(listener));
    return mLastId;
}

// Also sheds listeners whose owner has been destroyed since the last change.
void ListenerList::Rebuild(std::shared_ptr<Listener> added) {
    auto live = std::make_shared<Listeners>();
    if (mListeners)
        std::ranges::copy_if(*mListeners, std::back_inserter(*live),
                             [](const auto& listener) { return listener->IsLive(); });
    if (added) live->push_back(std::move(added));
    mListeners = std::move(live);
}

}  // namespace fw::detail
