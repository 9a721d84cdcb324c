#pragma once

#include "tables/TemplateTable.h"

namespace fw {

/// The ponies: their models and the names of their clips.
struct PlayerTemplate : TemplateTable<PlayerTemplate> {
    std::string key;
    /// The sprite of the portrait.
    std::string Icon;
    std::string NodeTemplatePathName;
    std::string Run = "0003_Run";
    std::string Walk = "0002_Walk";
    std::string Idle = "0004_Idle";
    std::string Jump;
    std::string Win = "0008_Win";
    std::string Lose = "0007_Lose";
    std::string Happy = "0008_Win";
    std::string FlyUp = "0013_Fly_Up";
    std::string FlyIdle = "0009_Fly_Idle";
    std::string FlyDown = "0014_Fly_Down";
    std::string FlyStraight = "0010_Fly_Straight";
    std::string Failure = "0005_Damage";
    std::string TurnBack = "0016_Fly_Turnback";

    static std::vector<PlayerTemplate> Rows();
};

}  // namespace fw
