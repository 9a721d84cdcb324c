#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// Whole files at once. Failures throw std::system_error, whose text names the file.
namespace fw::Files {

std::string ReadBytes(const std::filesystem::path& path);

/// Replaces the file in one step: after a failure or a kill it is the old file or the new, never half of one.
void WriteAtomically(const std::filesystem::path& path, std::string_view bytes);
/// Deletes the drafts that writes in this folder left behind when their program was killed, and gives their
/// number. Drafts of a program that still runs are left alone: they may yet become their file.
int RemoveDrafts(const std::filesystem::path& folder);

/// The bytes as UTF-8, which they are taken to be unless a byte-order mark says otherwise. The mark goes.
std::string DecodeText(std::string bytes);

}  // namespace fw::Files
