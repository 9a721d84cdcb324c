#pragma once

#include <map>

#include "engine/scene/Object.h"

namespace fw {

/// Lives while a subtree is copied. The ids of the copies are handed out first, so that a handle can be
/// pointed at a copy that has not been made yet.
class CloneMap {
public:
    CloneMap();
    ~CloneMap();
    CloneMap(const CloneMap&) = delete;
    CloneMap& operator=(const CloneMap&) = delete;

    void Reserve(const Object& source);
    ObjectId CopyOf(ObjectId id) const;

private:
    std::map<ObjectId, ObjectId> mCopies;
};

}  // namespace fw
