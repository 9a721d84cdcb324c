#pragma once

#include <string_view>

#include "core/basics/DataValue.h"
#include "core/basics/Singleton.h"

namespace fw {

/// Saved values held as text. It keeps nothing itself: all of it is in the preferences store.
class UserData : public Singleton<UserData> {
public:
    DataValue GetValue(std::string_view key, const DataValue& defaultValue = {}) const;
    /// Saves at once.
    void SetValue(std::string_view key, const DataValue& value);
    /// Reaches the disk with the next save.
    void Remove(std::string_view key);
    /// Deletes every saved value of the game, and reaches the disk with the next save.
    void ClearAll();
};

}  // namespace fw
