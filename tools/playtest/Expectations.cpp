/*
 * Compiles what follows the word "expect" into a check of the game's present state.
 * CompileExpectation reads the kind and hands the remaining words to the function for it, or
 * builds the simple one-word checks itself. A check that does not hold throws a Failure with what
 * was wanted and what was found. No check advances the game or waits, so a script has to wait for
 * a state before expecting it.
 */
#include "engine/animation/ClipPlayer.h"
#include "engine/platform/Host.h"
#include "engine/platform/Strings.h"
#include "engine/render/Image.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneNode.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Label.h"
#include "tools/playtest/Commands.h"
#include "tools/playtest/Targets.h"

namespace fw::playtest {
namespace {

std::string Quoted(std::string_view text) {
    return fmt::format("\"{}\"", text);
}

/// As numbers when both are numbers, else as texts.
bool Holds(const std::string& found, const std::string& relation, const std::string& wanted) {
    // Settled before any parsing, because it compares texts even when both sides are numbers:
    // "120" contains "2".
    if (relation == "contains") return found.find(wanted) != found.npos;
    const auto a = Strings::Parse<double>(found);
    const auto b = Strings::Parse<double>(wanted);
    // The kind of comparison matters: 10 is greater than 9 as a number, but "10" sorts before "9"
    // as text. One side that is no number is enough to compare both as texts.
    const std::partial_ordering order = a && b ? *a <=> *b : found <=> wanted;
    // Has to come before the test below, where the '=' at its end would make it hold for equal
    // values.
    if (relation == "!=") return order != 0;
    // "<=" with 3 and 5 fails the first part, as they are not equal, and holds by the second, as
    // it starts with '<' and 3 is less.
    return (relation.ends_with('=') && order == 0) || (relation.starts_with('<') && order < 0) ||
           (relation.starts_with('>') && order > 0);
}

Command ExpectSaved(Arguments& in) {
    return [key = in.Word(), relation = in.OneOf({"==", "!=", "<", "<=", ">", ">=", "contains"}),
            wanted = in.Word()](Driver&) {
        const std::string expected = fmt::format("{} {} {}", key, relation, Quoted(wanted));
        const Preferences::Value* value = Preferences::Find(key);
        if (!value) throw Failure(expected, "no such key");
        // A float is printed in its shortest exact form, so a saved 0.1f is found as "0.1" and
        // equals a wanted 0.1. Widened straight to double it would be slightly more.
        const std::string found =
            std::visit([](const auto& plain) { return fmt::format("{}", plain); }, *value);
        if (!Holds(found, relation, wanted)) throw Failure(expected, Quoted(found));
    };
}

Command ExpectText(Arguments& in) {
    return [path = in.Word(), wanted = in.Word()](Driver&) {
        const Label* label = RequireNode(path).GetInChildren<Label>();
        if (!label) throw Failure(Quoted(wanted), "no label on " + path);
        // The whole text has to match, including case and spaces.
        if (label->Text() != wanted) throw Failure(Quoted(wanted), Quoted(label->Text()));
    };
}

/// A node that is out of view is far from everything.
Command ExpectDistance(Arguments& in, bool isNear) {
    return [isNear, path = in.Word(), target = in.Target(), limit = in.Number()](Driver&) {
        const auto pixel = OnScreen(RequireNode(path));
        const float units = pixel ? glm::distance(*pixel, Locate(target)) / PixelsPerUnit() : kInfinity;
        // A distance equal to the limit is near. With a limit of 2, 3 units fail "near" and
        // satisfy "far"; a node out of view is infinitely far and does the same.
        if ((units <= limit) == isNear) return;
        throw Failure(fmt::format("{} {} {} units of {}", path, isNear ? "within" : "beyond", limit, target),
                      fmt::format("{:.0f} units", units));
    };
}

Command ExpectPlaying(Arguments& in) {
    return [path = in.Word(), clip = in.Word()](Driver&) {
        const auto* player = RequireNode(path).Get<ClipPlayer>();
        if (!player || !player->IsPlaying(clip)) throw Failure(path + " to play " + clip, "that it does not");
    };
}

Command ExpectOpacity(Arguments& in, bool isFaded) {
    return [isFaded, path = in.Word()](Driver&) {
        const auto* renderer = RequireNode(path).Get<MeshRenderer>();
        if (!renderer) throw Failure("a renderer on " + path, "none");
        const float alpha = renderer->SharedMaterial()->MainColor().a;
        // Anything below full opacity is faded, so an alpha of 0.99 fails "opaque".
        if ((alpha < 1) != isFaded)
            throw Failure(path + (isFaded ? " faded" : " opaque"), fmt::format("an alpha of {}", alpha));
    };
}

Command ExpectPictures(Arguments& in) {
    return [wanted = in.Integer()](Driver&) {
        int found = 0;
        // Only files directly in the data folder are visited. Each adds 1 if it ends in ".png" and
        // also loads as a picture, so a damaged file is not counted.
        for (const auto& file : std::filesystem::directory_iterator(Host::DataFolder()))
            found += file.path().extension() == ".png" && Image::LoadPng(file.path());
        if (found != wanted) throw Failure(fmt::format("{} saved pictures", wanted), std::to_string(found));
    };
}

}  // namespace

Command CompileExpectation(Arguments& arguments) {
    const std::string kind = arguments.OneOf({"scene", "node", "no-node", "text", "saved", "log", "near",
                                              "far", "playing", "faded", "opaque", "pictures"});
    if (kind == "near" || kind == "far") return ExpectDistance(arguments, kind == "near");
    if (kind == "faded" || kind == "opaque") return ExpectOpacity(arguments, kind == "faded");
    if (kind == "playing") return ExpectPlaying(arguments);
    if (kind == "pictures") return ExpectPictures(arguments);
    if (kind == "saved") return ExpectSaved(arguments);
    if (kind == "text") return ExpectText(arguments);
    // The four kinds left, scene, node, no-node and log, each take one word. "scene" compares just
    // the current name; unlike AwaitScene, it does not ask whether a switch is running or the
    // touch mask is up.
    return [kind, name = arguments.Word()](Driver& driver) {
        if (kind == "scene" && Scenes::Current() != name)
            throw Failure("the scene " + name, Scenes::Current());
        if (kind == "node") RequireNode(name);
        if (kind == "no-node" && FindNode(name))
            throw Failure("no active node " + name, FindNode(name)->Path());
        if (kind == "log" && !driver.HasLogged(name))
            throw Failure("a log line with " + Quoted(name), "none");
    };
}

}  // namespace fw::playtest
