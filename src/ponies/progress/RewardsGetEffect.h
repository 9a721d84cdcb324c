#pragma once

#include "core/basics/Callbacks.h"
#include "engine/scene/Component.h"

namespace fw {

/// The icon that flies a reward into the info box. It only shows; to fly gems and have them paid, use
/// GameManager::AddGem.
///
/// The templates "UI/Game/NodeTemplates/Main/GetGem" and "GetExp" hold the Sprite "EffectIcon", the Label
/// "Num", a Tweener on "Trail" and a ParticleSystem on "PS_Effect" that waits to be played.
class RewardsGetEffect : public Component {
public:
    enum class RewardsType { Exp, Gem };

    /// Flies from just above `startTarget`, as the main camera sees it, to the world position `destPos` in
    /// the interface. `callback` gets the count on arrival after 0.9 s, or at once when it is 0.
    static void Show(int count, const SceneNode* startTarget, const Vector3& destPos, ED_Void_I callback,
                     RewardsType type);

    Event<void(int)> OnFinished;
    int RewardsCount = 0;
    Vector3 DestPos;

private:
    void Start() override;
    void Arrive();
};

}  // namespace fw
