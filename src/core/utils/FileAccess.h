#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/PropertyList.h"

namespace fw::ToolUtils {

/// `path`, then `no` padded with zeros to `minDigits` digits, then `suffix`.
std::string CreateFileName(std::string_view path, int no, std::string_view suffix, int minDigits);
/// The names from `startNo` up to and including `count`, which is the last number.
std::vector<std::string> CreateFileList(std::string_view path, int count, std::string_view suffix,
                                        int startNo, int minDigits);

/// A folder below the data folder, made when it is missing. Throws when it cannot be.
std::string GetWritableFolderPath(std::string_view folder);
std::string GetCachesFolderPath(std::string_view folder);
/// Empty: the game has no such folder.
std::string GetTemporaryFolderPath();

/// The text of a file or, for a path with "://" in it, of a link. A file that cannot be read throws
/// std::system_error. A link blocks for up to 5 s and gives an empty text when it fails.
std::string ReadFileAllText(const std::string& fullPath);
/// The same for a file that comes with the game.
std::string ReadStreamingAssetsFileAllText(std::string_view path);
/// These two also throw std::runtime_error for a file that is not a property list with that kind of root.
Property::Dictionary ReadStreamingAssetsPlist(std::string_view path);
Property::Array ReadStreamingAssetsPlistArray(std::string_view path);

}  // namespace fw::ToolUtils
