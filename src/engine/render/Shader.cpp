/*
 * Reads the shader files into a library on first use and finds shaders in it by name. ReadLibrary
 * walks the folder, and ReadFile sorts each file's lines into header settings, includes, which it
 * reads in place, and source text. A line or file that cannot be read is logged and reading goes
 * on. Everyone who finds a name shares the same Shader, so a change to it would show everywhere.
 */
#include "engine/render/Shader.h"

#include <fstream>
#include <map>
#include <sstream>

#include "engine/platform/Host.h"
#include "engine/platform/Log.h"
#include "engine/scene/Resources.h"

namespace fw {
namespace {

constexpr std::string_view kHeaderMark = "//!";
constexpr std::string_view kIncludeMark = "#include \"";
// Ends a chain of files that include each other with an error instead of endless recursion.
constexpr int kMaxIncludeDepth = 8;

std::filesystem::path Folder() {
    return Host::AssetFolder() / "shaders";
}

// An unknown word leaves the target as it was.
template <class T>
bool Choose(T& target, const std::string& word, std::initializer_list<std::pair<const char*, T>> choices) {
    for (const auto& [name, value] : choices) {
        if (word != name) continue;
        target = value;
        return true;
    }
    return false;
}

// The name and one number are required; up to three more fill y, z and w.
bool ReadDefault(Shader& shader, std::istream& words) {
    std::string name;
    Vector4 value;
    if (!(words >> name >> value.x)) return false;
    words >> value.y >> value.z >> value.w;
    shader.Defaults.Set(name, value);
    return true;
}

// "on" tests and writes depth, "off" does neither, and "test", "decal" and "first" test without
// writing. "top" does both and sets OnTop. Any other word returns false, with the state left as
// for "test".
bool ReadDepth(DrawState& state, const std::string& word) {
    state.DepthTest = word != "off";
    state.DepthWrite = word == "on" || word == "top";
    state.Decal = word == "decal";
    state.DepthFirst = word == "first";
    state.OnTop = word == "top";
    return word == "test" || !state.DepthTest || state.DepthWrite || state.Decal || state.DepthFirst;
}

bool ReadHeaderLine(Shader& shader, const std::string& line) {
    std::istringstream words(line.substr(kHeaderMark.size()));
    std::string key, word;
    // Skips the blanks before the value, as getline below takes the rest of the line, so a name
    // may contain spaces.
    words >> key >> std::ws;
    if (key == "name") return static_cast<bool>(std::getline(words, shader.Name));
    if (key == "queue") return static_cast<bool>(words >> shader.Queue);
    if (key == "default") return ReadDefault(shader, words);
    words >> word;
    if (key == "depth") return ReadDepth(shader.State, word);
    if (key == "cull") {
        return Choose(shader.State.Cull, word,
                      {{"back", CullMode::Back}, {"front", CullMode::Front}, {"off", CullMode::Off}});
    }
    return key == "blend" && Choose(shader.State.Blend, word,
                                    {{"off", BlendMode::Off},
                                     {"alpha", BlendMode::Alpha},
                                     {"premultiplied", BlendMode::Premultiplied},
                                     {"additive", BlendMode::Additive},
                                     {"multiply", BlendMode::Multiply}});
}

// Included files write into the same shader, so their header lines count too; where two set the
// same thing, the later one wins.
void ReadFile(Shader& shader, const std::filesystem::path& file, int depth) {
    std::ifstream in(file);
    if (!in || depth > kMaxIncludeDepth) return Log::Error("Cannot read the shader file {}", file.string());
    for (std::string line; std::getline(in, line);) {
        // Both marks count only at the very start of a line; an indented one goes into the source
        // as plain text.
        if (line.starts_with(kHeaderMark)) {
            if (!ReadHeaderLine(shader, line)) Log::Error("{}: cannot read \"{}\"", file.string(), line);
        } else if (line.starts_with(kIncludeMark)) {
            const std::string rest = line.substr(kIncludeMark.size());
            // Includes are always looked up in the include folder, wherever the including file
            // lies.
            ReadFile(shader, Folder() / "include" / rest.substr(0, rest.find('"')), depth + 1);
        } else {
            shader.Source += line + '\n';
        }
    }
}

using Library = std::map<std::string, Ref<Shader>, std::less<>>;

Library ReadLibrary() {
    Library library;
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty library instead of an
    // exception.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Folder(), error)) {
        if (entry.path().extension() != ".glsl" || entry.path().parent_path().filename() == "include")
            continue;
        const auto shader = MakeRef<Shader>();
        // The file's stem serves as the name unless a header line gives another.
        shader->Name = entry.path().stem();
        ReadFile(*shader, entry.path(), 0);
        // Stored only after reading, as the header may have changed the name. Of two files with
        // the same name, the one read last stays.
        library[shader->Name] = shader;
    }
    return library;
}

const Library& AllShaders() {
    // Read once per run, so files changed later are not picked up.
    static const Library library = ReadLibrary();
    return library;
}

}  // namespace

Ref<Shader> Shader::Find(std::string_view name) {
    const Library& library = AllShaders();
    auto found = library.find(name);
    if (found == library.end()) {
        Resources::ReportMissing(name);
        found = library.find("Unlit");
    }
    if (found != library.end()) return found->second;
    // The last resort when "Unlit" is absent too: one empty shader shared by all, so the result is
    // never null.
    static const auto blank = MakeRef<Shader>();
    return blank;
}

// In sorted order, as the map keeps them.
std::vector<std::string> Shader::Names() {
    std::vector<std::string> names;
    for (const auto& entry : AllShaders()) names.push_back(entry.first);
    return names;
}

}  // namespace fw
