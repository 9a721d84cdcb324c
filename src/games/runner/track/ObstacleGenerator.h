#pragma once

#include "games/runner/track/GameController.h"

namespace fw {

/// Places groups of obstacles at even distances ahead of the runner.
class ObstacleGenerator : public Component {
public:
    static inline Handle<ObstacleGenerator> Static;

    /// The resource folder of the groups.
    std::string obstaclesGroupName = "Groups";
    /// From the runner to the first group, and from each group to the next.
    float FirstDistance = 0;
    float DistanceBetweenObstacles = 0;

    void CreateNewObstacle();
    /// The next group is a first one again.
    void resetObstacles() { ObjCount = 0; }

private:
    void Start() override;

    GameController::Templates obstaclesGroup;
    int ObjCount = 0;
    /// The z of the last group.
    float ObstacleDistance = 0;
};

}  // namespace fw
