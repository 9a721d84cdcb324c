/*
 * Reads and writes whole files and turns marked text into UTF-8. A write goes to a draft beside
 * the target, reaches the disk, and only then takes the target's name. The draft's name carries
 * the writer's process id, by which RemoveDrafts later tells an abandoned draft from one still in
 * use.
 */
#include "engine/platform/Files.h"

#include <SDL_stdinc.h>
#include <fmt/core.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <memory>
#include <system_error>

namespace fw::Files {
namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// Takes the error as an argument, because cleaning up or building the text may change errno.
[[noreturn]] void Fail(const char* verb, const std::filesystem::path& path, int error) {
    throw std::system_error(error, std::generic_category(), fmt::format("Cannot {} {}", verb, path.string()));
}

/// False, with errno set, unless all of it is on the disk.
bool WriteThrough(std::FILE* file, std::string_view bytes) {
    // Empty input is let through first, since fwrite returns 0 for an item of size zero. The flush
    // must come before fsync, which knows nothing of bytes still in the C library's buffer.
    return (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file) == 1) &&
           std::fflush(file) == 0 && fsync(fileno(file)) == 0;
}

constexpr std::string_view kDraftEnding = ".part";

/// A draft is named after its file, the writer's process and ".part".
std::string DraftOf(const std::filesystem::path& path) {
    // Process 412 writes "save.dat" as "save.dat.412.part". Being in the same folder, the draft
    // can be renamed without crossing file systems.
    return fmt::format("{}.{}{}", path.string(), getpid(), kDraftEnding);
}

/// The process that wrote the draft of that name, or 0 for a name that is no draft.
pid_t WriterOf(std::string_view name) {
    if (!name.ends_with(kDraftEnding)) return 0;
    name.remove_suffix(kDraftEnding.size());
    const std::string_view digits = name.substr(name.rfind('.') + 1);
    // Something must stand before the digits: "a.412.part" gives 412, but "412.part" and
    // "notes.part" give 0. A number too big for pid_t leaves 0 as well.
    const bool isNumber = !digits.empty() && digits.size() < name.size() &&
                          std::ranges::all_of(digits, [](unsigned char c) { return std::isdigit(c); });
    pid_t writer = 0;
    if (isNumber) std::from_chars(digits.data(), digits.data() + digits.size(), writer);
    return writer;
}

bool IsRunning(pid_t process) {
    // Signal 0 only asks whether the process exists. Any error but ESRCH, such as a lack of
    // permission, counts as running.
    return kill(process, 0) == 0 || errno != ESRCH;
}

}  // namespace

std::string ReadBytes(const std::filesystem::path& path) {
    const File file(std::fopen(path.c_str(), "rbe"), std::fclose);
    if (!file) Fail("read", path, errno);
    std::string bytes;
    char block[16384];
    while (const std::size_t count = std::fread(block, 1, sizeof block, file.get()))
        bytes.append(block, count);
    // fread returns 0 both at the end and on an error, and only ferror tells them apart.
    if (std::ferror(file.get())) Fail("read", path, errno);
    return bytes;
}

void WriteAtomically(const std::filesystem::path& path, std::string_view bytes) {
    const std::string draft = DraftOf(path);
    const File file(std::fopen(draft.c_str(), "wbe"), std::fclose);
    if (file && WriteThrough(file.get(), bytes) && std::rename(draft.c_str(), path.c_str()) == 0) return;
    // Saved before remove, which can overwrite errno.
    const int error = errno;
    std::remove(draft.c_str());
    Fail("write", path, error);
}

int RemoveDrafts(const std::filesystem::path& folder) {
    int removed = 0;
    std::error_code error;
    // A folder that is missing or cannot be read ends the loop without throwing, and the count so
    // far is returned.
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const pid_t writer = WriterOf(entry->path().filename().string());
        // This process counts as running too, so its own drafts stay.
        if (writer <= 0 || IsRunning(writer)) continue;
        std::error_code ignored;
        if (entry->is_regular_file(ignored)) removed += std::filesystem::remove(entry->path(), ignored);
    }
    return removed;
}

std::string DecodeText(std::string bytes) {
    using namespace std::string_view_literals;
    constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
    if (bytes.starts_with(kUtf8Mark)) return bytes.substr(kUtf8Mark.size());

    // The mark of UTF-32LE begins with that of UTF-16LE, so it has to be tried first.
    constexpr std::pair<std::string_view, const char*> kMarks[] = {{"\xFF\xFE\0\0"sv, "UTF-32LE"},
                                                                   {"\0\0\xFE\xFF"sv, "UTF-32BE"},
                                                                   {"\xFF\xFE", "UTF-16LE"},
                                                                   {"\xFE\xFF", "UTF-16BE"}};
    for (const auto& [mark, encoding] : kMarks) {
        if (!bytes.starts_with(mark)) continue;
        bytes.append(mark.size(), '\0');  // One more character, which ends the converted text.
        const std::unique_ptr<char, void (*)(void*)> text(
            SDL_iconv_string("UTF-8", encoding, bytes.data() + mark.size(), bytes.size() - mark.size()),
            SDL_free);
        // A failed conversion gives an empty text. The result is read up to its first zero byte.
        return text ? text.get() : "";
    }
    return bytes;
}

}  // namespace fw::Files
