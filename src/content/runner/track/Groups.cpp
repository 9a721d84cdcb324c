#include <fmt/core.h>

#include "content/runner/Measures.h"
#include "content/runner/track/Obstacles.h"
#include "content/runner/track/Track.h"
#include "core/GameLayers.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneNode.h"

namespace fw::content::runner {
namespace {

constexpr float kRowSpacing = 3.6f;
constexpr float kCoinHeight = 1.1f;

/// Each group is drawn as its three lanes, left to right, which the runner passes from the first letter on:
///   f fence   b bale   S stack   C cart that rolls up   B barrel   P pot   J jump pad
///   . coin    o coin over a jump    O coin over a high jump
/// Whatever lane the pony is in, one swipe gets it through.
using Group = std::array<std::string_view, 3>;
// clang-format off
constexpr Group kGroups[] = {
    {"         ",
     "    fo...",
     "         "},

    {"    f    ",
     "    fo...",
     "    f    "},

    {" ......  ",
     "    S    ",
     "    b    "},

    {"    b    ",
     "    S    ",
     " ......  "},

    {"    S    ",
     " ......  ",
     "    S    "},

    {"    bo...",
     "    b    ",
     "    B    "},

    {"    P    ",
     "    f    ",
     " ......  "},

    {"  B      ",
     "    P    ",
     "... ...  "},

    {" .....   ",
     "  B   B  ",
     "    P    "},

    {"         ",
     "J OS O o.",
     "   b     "},

    {"J OS O o.",
     "   f     ",
     "   P     "},

    {"        C",
     " ......  ",
     "         "},

    {" ......  ",
     "        C",
     "         "},

    {"    f    ",
     " ......  ",
     "        C"},

    {"    S    ",
     "    f    ",
     "    fo..."},
};
// clang-format on

void AddSign(SceneNode* group, char sign, const Vector3& at) {
    switch (sign) {
        case '.': return AddCoin(group, at + kUp * kCoinHeight);
        case 'o': return AddCoin(group, at + kUp * 2.4f);
        case 'O': return AddCoin(group, at + kUp * 4.6f);
        case 'f': return AddFence(group, at);
        case 'b': return AddBale(group, at);
        case 'S': return AddStack(group, at);
        case 'C': return AddRollingCart(group, at);
        case 'B': return AddBarrel(group, at);
        case 'P': return AddPot(group, at);
        case 'J': return AddJumpPad(group, at);
        default: return;
    }
}

void BuildGroup(SceneNode& root, const Group& lanes) {
    root.SetTag(kDestroyTag);
    ExpireBehindRunner(root);
    for (int lane = 0; lane < std::ssize(lanes); ++lane) {
        for (int row = 0; row < std::ssize(lanes[lane]); ++row) {
            // The group ends at its origin, so that it is not removed while a part is still in view.
            const auto along = static_cast<float>(row + 2 - std::ssize(lanes[lane]));
            AddSign(&root, lanes[lane][row],
                    {static_cast<float>(lane - 1) * kLaneWidth, kRoadHeight, along * kRowSpacing});
        }
    }
}

}  // namespace

void RegisterGroups() {
    int number = 0;
    for (const Group& group : kGroups) {
        Resources::RegisterTemplate(fmt::format("{}/Group{:02}", kGroupsFolder, ++number),
                                    [&group](SceneNode& root) { BuildGroup(root, group); });
    }
}

}  // namespace fw::content::runner
