/*
 * Each late update writes one global shader vector, with a point 1 above the pony in xyz and the
 * radius of 2.6 in w.
 */
#include "content/world/Peephole.h"

#include "engine/render/ShaderValues.h"
#include "world/MainScene.h"
#include "world/pony/MainPlayer.h"

namespace fw::content::valley {
namespace {

constexpr float kRadius = 2.6f;
constexpr float kHeightOfMiddle = 1;

class Peephole : public Component {
    void LateUpdate() override {
        // MainScene is looked up on the component's own node, so it must sit there. Without a pony
        // the last value stays.
        if (const MainPlayer* pony = Node()->Get<MainScene>()->PData.MainPony)
            ShaderGlobals::SetVector("_Peephole",
                                     {pony->Node()->Position() + kUp * kHeightOfMiddle, kRadius});
    }
};

}  // namespace

void AddPeephole(MainScene* world) {
    world->Node()->Add<Peephole>();
}

}  // namespace fw::content::valley
