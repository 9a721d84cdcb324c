/*
 * Turns a script line into a Command, a closure that is played later. Compile looks the first word
 * up in kCommands, and the function found there reads the remaining words at once, so a badly
 * written line is refused before anything plays. The closures own copies of the values they read,
 * but look nodes up only when they run, because the game has not started while lines are compiled.
 */
#include "tools/playtest/Commands.h"

#include <map>

#include "engine/math/Random.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Event.h"
#include "engine/scene/Time.h"
#include "engine/storage/Preferences.h"
#include "tools/playtest/Measure.h"
#include "tools/playtest/Monkey.h"
#include "tools/playtest/Targets.h"

namespace fw::playtest {
namespace {

// The words of a line are read in the order of a lambda's captures, which is the order written.

Vector2 Offset(Arguments& in) {
    // Two words, x and then y, in units. Callers multiply by PixelsPerUnit() because the Driver
    // works in screen pixels.
    const float x = in.Number();
    return {x, in.Number()};
}

Command Save(Arguments& in) {
    const std::string key = in.Word();
    const std::string type = in.OneOf({"int", "float", "text"});
    // OneOf has refused every other type, so exactly one branch below fills this. The value is
    // parsed here and not in the closure, so a bad one is refused during compilation.
    Action write;
    if (type == "int") write = [key, value = in.Integer()] { Preferences::SetInt(key, value); };
    if (type == "float") write = [key, value = in.Number()] { Preferences::SetFloat(key, value); };
    if (type == "text") write = [key, value = in.Word()] { Preferences::SetString(key, value); };
    return [write](Driver&) {
        write();
        Preferences::Save();
    };
}

Command Await(Arguments& in) {
    const bool isScene = in.OneOf({"scene", "node"}) == "scene";
    const std::string name = in.Word();
    const float patience = in.HasMore() ? in.Seconds() : Driver::kDefaultPatience;
    return [=](Driver& driver) {
        if (isScene) return driver.AwaitScene(name, patience);
        // The result can be dropped: if the time ran out, RequireNode below reports the missing
        // node.
        driver.WaitUntil([&] { return FindNode(name) != nullptr; }, patience);
        RequireNode(name);
    };
}

Command DoubleTap(Arguments& in) {
    return [target = in.Target()](Driver& driver) {
        // Located once, so that both taps land on the same pixel even if the first one moves or
        // closes the node.
        const Vector2 place = Locate(target);
        driver.Tap(place);
        driver.Wait(0.05f);
        driver.Tap(place);
    };
}

Command Dismiss(Arguments& in) {
    return [path = in.Word(), seconds = in.Seconds()](Driver& driver) {
        // Each pass waits up to that long for the node to appear and then taps it away, so several
        // in a row at the same path are all closed. A wait that ends without the node ends the
        // command, and that is no failure.
        while (driver.WaitUntil([&] { return FindNode(path) != nullptr; }, seconds)) {
            // Every appearance gets a fresh time limit, so a long row of them does not use up the
            // patience meant for one.
            const double end = Time::Real() + Driver::kDefaultPatience;
            while (FindNode(path)) {
                if (Time::Real() > end) throw Failure("that taps close " + path, "it still there");
                driver.Tap(Locate(path));
                driver.Wait(0.5f);
            }
        }
    };
}

Command Move(Arguments& in) {
    return [by = Offset(in), seconds = in.Seconds()](Driver& driver) {
        // Relative to where the finger is when the line plays, so moves add up. At 50 pixels per
        // unit, an offset of 2,0 shifts the finger 100 pixels along x.
        driver.MoveTo(driver.Finger() + by * PixelsPerUnit(), seconds);
    };
}

Command Drag(Arguments& in) {
    return [target = in.Target(), by = Offset(in), seconds = in.Seconds()](Driver& driver) {
        driver.Drag(Locate(target), Locate(target) + by * PixelsPerUnit(), seconds);
    };
}

Command DragTo(Arguments& in) {
    return [from = in.Target(), to = in.Target(), seconds = in.Seconds()](Driver& driver) {
        driver.Drag(Locate(from), Locate(to), seconds);
    };
}

Command Pinch(Arguments& in) {
    return
        [target = in.Target(), from = in.Number(), to = in.Number(), seconds = in.Seconds()](Driver& driver) {
            driver.Pinch(Locate(target), from * PixelsPerUnit(), to * PixelsPerUnit(), seconds);
        };
}

Command Monkey(Arguments& in) {
    return [seconds = in.Seconds(), scene = in.HasMore() ? in.Word() : ""](Driver& driver) {
        // With a scene named, play returns to it whenever it has been left; without one, the
        // monkey may wander anywhere.
        scene.empty() ? PlayLikeAMonkey(driver, seconds) : PlayLikeAMonkeyIn(driver, scene, seconds);
    };
}

void PrintSaved(Driver&) {
    // Indexed by the variant's index(), so the order must match the alternatives of
    // Preferences::Value. The words are those the save command accepts.
    constexpr std::array kTypes{"int", "float", "text"};
    for (const std::string& key : Preferences::Keys()) {
        const Preferences::Value& value = *Preferences::Find(key);
        std::visit(
            [&](const auto& plain) { fmt::print("save {} {} \"{}\"\n", key, kTypes[value.index()], plain); },
            value);
    }
    std::fflush(stdout);  // The reader may be about to kill this process.
}

Command Shot(Arguments& in) {
    return [file = in.Word()](Driver&) {
        // Driver::Step does not draw unless asked, so a frame has to be drawn before it is read
        // back.
        Graphics::DrawFrame();
        if (!Graphics::ReadFrame().SavePng(file))
            throw Failure("to write " + file, "that it cannot be written");
    };
}

Command Tree(Arguments& in) {
    return [top = in.HasMore() ? in.Word() : ""](Driver&) {
        PrintTree(top.empty() ? nullptr : &RequireNode(top));
    };
}

// The values are plain function pointers, so the outer lambdas cannot capture anything; only the
// closures they return do. Release takes no words, and its command is the Driver method itself.
const std::map<std::string, Command (*)(Arguments&)> kCommands{
    {"save", Save},
    {"wait",
     [](Arguments& in) -> Command {
         return [seconds = in.Seconds()](Driver& driver) { driver.Wait(seconds); };
     }},
    {"await", Await},
    {"goto",
     [](Arguments& in) -> Command { return [scene = in.Word()](Driver& driver) { driver.Goto(scene); }; }},
    {"tap",
     [](Arguments& in) -> Command {
         return [target = in.Target()](Driver& driver) { driver.Tap(Locate(target)); };
     }},
    {"doubletap", DoubleTap},
    {"dismiss", Dismiss},
    {"press",
     [](Arguments& in) -> Command {
         return [target = in.Target()](Driver& driver) { driver.Press(Locate(target)); };
     }},
    {"move", Move},
    {"release", [](Arguments&) -> Command { return &Driver::Release; }},
    {"drag", Drag},
    {"dragto", DragTo},
    {"pinch", Pinch},
    {"key",
     [](Arguments& in) -> Command { return [key = in.KeyName()](Driver& driver) { driver.Type(key); }; }},
    {"monkey", Monkey},
    {"leave",
     [](Arguments& in) -> Command {
         return [patience = in.Seconds()](Driver& driver) { LeaveLikeAMonkey(driver, patience); };
     }},
    {"expect", CompileExpectation},
    {"seed",
     [](Arguments& in) -> Command {
         // A negative seed wraps around: -1 becomes 2^64 - 1.
         return [seed = in.Integer()](Driver&) { Random::Seed(static_cast<std::uint64_t>(seed)); };
     }},
    {"shot", Shot},
    {"tree", Tree},
    {"saved", [](Arguments&) -> Command { return PrintSaved; }},
    {"measure",
     [](Arguments& in) -> Command {
         return [seconds = in.Seconds()](Driver& driver) {
             fmt::print("{}\n", Measure(driver, seconds).ToJson());
         };
     }},
};

}  // namespace

Command Compile(const Line& line) {
    // Gone when Compile returns, so a command must not keep a reference to it.
    Arguments arguments(line);
    // A line without words is refused here, which is why Play may read Words.front() of a compiled
    // line unchecked.
    const auto found = kCommands.find(arguments.Word());
    if (found == kCommands.end()) arguments.Refuse("there is no such command");
    Command command = found->second(arguments);
    // Only after the command has taken its words is it known what is left over: "tap a b" leaves b
    // and is refused.
    if (arguments.HasMore()) arguments.Refuse("there are too many words");
    return command;
}

}  // namespace fw::playtest
