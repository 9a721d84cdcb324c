#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace fw {

class BuildingUnit;
class Slider;

/// The ring that fills while a building is held. Its template has a Slider on the root; the root's first
/// child jumps away when the hold is complete.
class JumpArrows : public Component {
public:
    static constexpr const char* kTemplate = "UI/Game/NodeTemplates/Main/JumpArrows";

    static void Show(BuildingUnit* buildTarget, float duration);
    /// Abandons the rings that are still filling.
    static void CloseAll();
    static int FillingCount() { return static_cast<int>(sJumpArrows.size()); }

    /// Ends the ring as completed, or else as abandoned.
    void Hide(bool removeInList);

    /// Seconds from its showing until it is full.
    float Duration = 1;

private:
    void Awake() override;
    void Update() override { FollowTarget(); }
    void OnDestroy() override { std::erase(sJumpArrows, this); }
    void Fill(BuildingUnit* buildTarget);
    void FollowTarget();

    static inline std::vector<Handle<JumpArrows>> sJumpArrows;

    Handle<Slider> mSlider;
    Handle<BuildingUnit> mTargetBuild;
};

}  // namespace fw
