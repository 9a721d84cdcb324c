/*
 * Builds numbered file names, makes folders below the data folder and reads text from files or
 * links. The property list readers go through the same text path and then insist on the kind of
 * root the caller asked for. A failed link is only logged, while an unusable property list throws.
 */
#include "core/utils/FileAccess.h"

#include "engine/platform/Files.h"
#include "engine/platform/Host.h"
#include "engine/platform/Log.h"
#include "engine/platform/WebRequest.h"

namespace fw::ToolUtils {
namespace {

constexpr float kLinkSeconds = 5;

template <class Root>
Root ReadPlist(std::string_view path, std::string_view kind) {
    // An error from reading the file passes straight through to the caller.
    auto list = Property::Parse(ReadStreamingAssetsFileAllText(path));
    Root* root = list ? std::get_if<Root>(&list->Value) : nullptr;
    // The pointer is null both when the text does not parse and when its root is of the other
    // kind, so one message serves both.
    if (!root) throw std::runtime_error(fmt::format("{} is not a property list of {}", path, kind));
    return std::move(*root);
}

}  // namespace

std::string CreateFileName(std::string_view path, int no, std::string_view suffix, int minDigits) {
    // The sign is written apart so that it does not use up a digit: -7 with `minDigits` 3 gives
    // "-007". The 64-bit abs keeps the lowest int from overflowing.
    return fmt::format("{}{}{:0{}}{}", path, no < 0 ? "-" : "", std::abs(std::int64_t{no}),
                       std::max(minDigits, 1), suffix);
}

std::vector<std::string> CreateFileList(std::string_view path, int count, std::string_view suffix,
                                        int startNo, int minDigits) {
    std::vector<std::string> names;
    // The wide counter lets the loop end even when `count` is the largest int. From 8 to 10 it
    // gives three names, and a start above `count` gives none.
    for (std::int64_t no = startNo; no <= count; ++no) {
        names.push_back(CreateFileName(path, static_cast<int>(no), suffix, minDigits));
    }
    return names;
}

std::string GetWritableFolderPath(std::string_view folder) {
    const std::string path = fmt::format("{}/{}", Host::DataFolder().string(), folder);
    // Missing parent folders are made too, and a folder that already exists is no error.
    std::filesystem::create_directories(path);
    return path;
}

std::string GetCachesFolderPath(std::string_view folder) {
    return GetWritableFolderPath(folder);
}

std::string GetTemporaryFolderPath() {
    return "";
}

std::string ReadFileAllText(const std::string& fullPath) {
    if (fullPath.find("://") == fullPath.npos) return Files::DecodeText(Files::ReadBytes(fullPath));
    WebRequest request(fullPath, kLinkSeconds);
    if (!request.Wait()) Log::Warning("Cannot read {}: {}", fullPath, request.Error());
    return Files::DecodeText(request.Body());
}

std::string ReadStreamingAssetsFileAllText(std::string_view path) {
    return ReadFileAllText(Host::AssetFolder() / path);
}

Property::Dictionary ReadStreamingAssetsPlist(std::string_view path) {
    return ReadPlist<Property::Dictionary>(path, "named values");
}

Property::Array ReadStreamingAssetsPlistArray(std::string_view path) {
    return ReadPlist<Property::Array>(path, "listed values");
}

}  // namespace fw::ToolUtils
