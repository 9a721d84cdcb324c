/*
 * Passes values to and from the preferences store as text, so a DataValue is turned into its text
 * for writing and made from that text again on reading.
 */
#include "core/progress/UserData.h"

#include "engine/storage/Preferences.h"

namespace fw {

DataValue UserData::GetValue(std::string_view key, const DataValue& defaultValue) const {
    return Preferences::GetString(key, defaultValue.RealValue());
}

void UserData::SetValue(std::string_view key, const DataValue& value) {
    Preferences::SetString(key, value.RealValue());
    Preferences::Save();
}

void UserData::Remove(std::string_view key) {
    Preferences::Delete(key);
}

void UserData::ClearAll() {
    Preferences::DeleteAll();
}

}  // namespace fw
