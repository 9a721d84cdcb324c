/*
 * Maps the seven scene ids 1001 to 1007 to one scene, "PlayScene1".
 */
#include "tables/SceneTemplate.h"

namespace fw {

std::vector<SceneTemplate> SceneTemplate::Rows() {
    std::vector<SceneTemplate> rows;
    for (int id = 1001; id <= 1007; ++id)
        rows.push_back({.key = std::to_string(id), .SceneName = "PlayScene1"});
    return rows;
}

}  // namespace fw
