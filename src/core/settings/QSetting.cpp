/*
 * Keeps settings as key and value pairs in one static list, searched from the front. Initialize
 * merges the XML file into that list through Set, and Save replaces the whole file with the list.
 * Initialize therefore has to run before Save, or entries that only the file holds are lost.
 */
#include "core/settings/QSetting.h"

#include <algorithm>
#include <system_error>
#include <utility>

#include "core/utils/FileAccess.h"
#include "engine/platform/Files.h"
#include "engine/platform/Host.h"
#include "engine/platform/Log.h"
#include "engine/platform/Xml.h"

namespace fw {
namespace {

constexpr const char* kRoot = "Setting";
constexpr const char* kKey = "Key";
constexpr const char* kValue = "Value";

auto HasKey(std::string_view key) {
    return [key](const auto& entry) { return entry.first == key; };
}

}  // namespace

void QSetting::Initialize() {
    // The flag is set before the read, so a read that fails is not tried again.
    if (std::exchange(mIsInitialize, true)) return;
    std::string text;
    try {
        text = ToolUtils::ReadStreamingAssetsFileAllText(s_setting_file_name);
    } catch (const std::system_error& error) {
        // A missing file passes silently; other read errors are logged. Both leave the text empty
        // and the list as it was.
        if (error.code() != std::errc::no_such_file_or_directory) Log::Warning("{}", error.what());
    }
    if (text.empty()) return;

    const auto root = XmlElement::Parse(text);
    if (!root) return Log::Warning("The file \"{}\" is not well-formed XML.", s_setting_file_name);
    if (root->Name != kRoot) return;
    for (const XmlElement& item : root->Children) {
        const std::string* key = item.Attribute(kKey);
        const std::string* value = item.Attribute(kValue);
        // An item without both attributes is skipped. As Set replaces, a key that comes twice
        // keeps its first place and takes the last value.
        if (key && value) Set(*key, *value);
    }
}

DataValue QSetting::Get(std::string_view key) {
    const auto found = std::ranges::find_if(mSettings, HasKey(key));
    return found == mSettings.end() ? DataValue() : found->second;
}

void QSetting::Set(std::string_view key, DataValue value) {
    if (const auto found = std::ranges::find_if(mSettings, HasKey(key)); found != mSettings.end()) {
        found->second = std::move(value);
    } else {
        mSettings.emplace_back(key, std::move(value));
    }
}

void QSetting::Remove(std::string_view key) {
    std::erase_if(mSettings, HasKey(key));
}

void QSetting::Clear() {
    mSettings.clear();
}

void QSetting::Save() {
    XmlElement root{.Name = kRoot};
    for (const auto& [key, value] : mSettings) {
        root.Children.push_back({.Name = "Item", .Attributes = {{kKey, key}, {kValue, value.RealValue()}}});
    }
    Files::WriteAtomically(Host::AssetFolder() / s_setting_file_name, root.ToDocument());
}

}  // namespace fw
