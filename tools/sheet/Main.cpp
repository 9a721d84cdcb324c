/*
 * Command line tool that draws the subjects it is given into one PNG. main turns the arguments
 * into a Request, and Run starts an engine with a temporary data folder, registers the content,
 * lets AddSubject fill the sheet and saves it. The exit code is 0 for a full success, 1 when
 * nothing was saved or a resource was missing, and 2 when the arguments could not be used.
 */
#include <fmt/core.h>

#include "content/Content.h"
#include "core/progress/GameManager.h"
#include "engine/Engine.h"
#include "engine/platform/Strings.h"
#include "engine/platform/TemporaryFolder.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Atlas.h"
#include "tools/sheet/Sheet.h"

namespace fw {
namespace {

constexpr std::string_view kUsage = R"(Draws contact sheets of the game's models.

sheet [OPTION VALUE]... SUBJECT...

A SUBJECT is a named sheet, the path of a template, a folder of templates or the name of a sprite.

  --out FILE       the PNG to write (sheet.png)
  --size N         the side of a cell in pixels (256)
  --columns N
  --yaw A,B,...    a cell for each angle, in degrees from the -z side towards +x (30)
  --pitch A        degrees above level (22)
  --clip NAME      a strip of that clip
  --frames N       cells in a strip (8)
  --screen WxH     the size of a whole view in pixels (1280x720)
  --lang en|zh
  --only A,B,...   only the subjects whose names contain one of these

Named sheets:)";

// The usage text quotes these defaults, so they have to change together.
struct Request {
    std::string File = "sheet.png";
    SheetOptions Options;
    int ScreenWidth = 1280;
    int ScreenHeight = 720;
    GAME_LANGUAGE Language = GAME_LANGUAGE::ENGLISH;
    std::vector<std::string> Subjects;
};

// Text that is no number becomes 0 and fails the same test as a zero or a negative count. The
// target is overwritten even then, which does no harm as the whole request is dropped.
bool ReadCount(std::string_view text, int& count) {
    count = Strings::Parse<int>(text).value_or(0);
    return count > 0;
}

// Zero and negative angles are valid, so success depends on the parsing and not on the value.
bool ReadAngle(std::string_view text, float& angle) {
    const std::optional<float> read = Strings::Parse<float>(text);
    angle = read.value_or(0);
    return read.has_value();
}

bool ReadOption(std::string_view name, std::string_view value, Request& request) {
    SheetOptions& options = request.Options;
    if (name == "--size") return ReadCount(value, options.CellSize);
    if (name == "--columns") return ReadCount(value, options.Columns);
    if (name == "--frames") return ReadCount(value, options.Frames);
    if (name == "--pitch") return ReadAngle(value, options.Pitch);
    if (name == "--screen") {
        const auto sides = Strings::Split(value, 'x');
        // The size is tested first, so "1280" alone is refused before sides[1] is read.
        return sides.size() == 2 && ReadCount(sides[0], request.ScreenWidth) &&
               ReadCount(sides[1], request.ScreenHeight);
    }
    if (name == "--lang") {
        request.Language = value == "zh" ? GAME_LANGUAGE::CHINESE : GAME_LANGUAGE::ENGLISH;
    } else if (name == "--out") {
        request.File = value;
    } else if (name == "--clip") {
        options.Clip = value;
    } else if (name == "--only") {
        // A repeated --only adds to the list, whereas a repeated --yaw starts it afresh.
        for (const auto& part : Strings::Split(value, ',')) options.Only.emplace_back(part);
    } else if (name == "--yaw") {
        options.Yaws.clear();
        for (const auto& part : Strings::Split(value, ',')) {
            // The new element is filled in place, so "30,120" leaves two angles, and a bad part
            // ends the whole request.
            if (!ReadAngle(part, options.Yaws.emplace_back())) return false;
        }
        return !options.Yaws.empty();
    } else {
        return false;
    }
    return true;
}

// Options and subjects may be mixed in any order. No subject at all counts as an error, so a call
// without arguments shows the usage.
std::optional<Request> ReadRequest(const std::vector<std::string>& words) {
    Request request;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (!words[i].starts_with("--")) {
            request.Subjects.push_back(words[i]);
        } else if (++i == words.size() || !ReadOption(words[i - 1], words[i], request)) {
            return std::nullopt;
        }
    }
    return request.Subjects.empty() ? std::nullopt : std::optional(request);
}

// The first meaning that fits wins: a named sheet, then a sprite, then a folder. What is left is
// taken as the path of a single template.
void AddSubject(Sheet& sheet, const std::string& subject) {
    if (const auto named = NamedSheet::All().find(subject); named != NamedSheet::All().end())
        return named->second(sheet);
    if (Atlas::Default()->Find(subject)) return sheet.AddSprite(subject);
    const std::vector<std::string> paths = Resources::List(subject);
    if (paths.empty()) return sheet.AddTemplate(subject);
    for (const std::string& path : paths) {
        // A folder may list other kinds of resource, which are passed over.
        if (Resources::Load<NodeTemplate>(path)) sheet.AddTemplate(path);
    }
}

int Run(const Request& request) {
    // Declared before the engine and so destroyed after it, which keeps the folder in place for as
    // long as the engine lives.
    const TemporaryFolder data;
    Engine engine({.Width = request.ScreenWidth, .Height = request.ScreenHeight, .DataFolder = data.Path()});
    // Has to precede the subjects, since recipes fetch translated text while they run.
    GameManager::Instance().mGameLanguage = request.Language;
    content::RegisterAll();
    Sheet sheet(engine, request.Options);
    for (const std::string& subject : request.Subjects) AddSubject(sheet, subject);
    sheet.PrintIndex();
    // An empty sheet is never composed; it goes straight to the message.
    if (sheet.IsEmpty() || !sheet.Compose().SavePng(request.File)) {
        fmt::print(stderr, "Nothing was written to {}\n", request.File);
        return 1;
    }
    // The PNG has been written by now, but a missing resource still makes the run fail, so that a
    // script notices.
    return Resources::Missing().empty() ? 0 : 1;
}

}  // namespace
}  // namespace fw

int main(int argc, char** argv) {
    if (const auto request = fw::ReadRequest({argv + 1, argv + argc})) return fw::Run(*request);
    fmt::print("{}", fw::kUsage);
    // Completes the last line of the usage text from the registry, so new sheets are listed by
    // themselves.
    for (const auto& [name, recipe] : fw::NamedSheet::All()) fmt::print(" {}", name);
    fmt::print("\n");
    return 2;
}
