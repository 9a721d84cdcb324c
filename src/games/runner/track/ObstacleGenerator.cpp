/*
 * Places one randomly chosen group per call to CreateNewObstacle, and does nothing while the game
 * is paused, no groups were loaded or the last one lies over 300 ahead.
 */
#include "games/runner/track/ObstacleGenerator.h"

#include "engine/math/Random.h"
#include "games/runner/player/PlayerController.h"

namespace fw {

void ObstacleGenerator::Start() {
    Static = this;
    obstaclesGroup = Resources::LoadAll<NodeTemplate>(obstaclesGroupName);
}

void ObstacleGenerator::CreateNewObstacle() {
    constexpr float kMostAhead = 300;
    const float playerZ = PlayerController::thisPosition.z;
    if (GameController::Static->isGamePaused || obstaclesGroup.empty() ||
        ObstacleDistance - playerZ > kMostAhead)
        return;
    // With FirstDistance 50, a spacing of 40 and the runner at z 100, calls place groups at 150,
    // 190, 230 and so on.
    ObstacleDistance =
        ObjCount++ == 0 ? playerZ + FirstDistance : ObstacleDistance + DistanceBetweenObstacles;
    Spawn(*obstaclesGroup[Random::Range(0, static_cast<int>(obstaclesGroup.size()))],
          kForward * ObstacleDistance);
}

}  // namespace fw
