#pragma once

#include "engine/scene/Component.h"

namespace fw {

class Label;

/// The flight button, good for one flight each time it is made ready.
///
/// The template "UI/Game/NodeTemplates/Main/StageViewSwitch" holds the Button "Operate", the Label
/// "TimeLabel" and two fold-out Buttons, "Fly" and "NearView", which stay hidden unless Open is called.
class StageViewSwitch : public Component {
public:
    /// Under "UI Root/Screen_BottomRight".
    static StageViewSwitch* Generate();

    /// Makes the flight ready, with a sparkle.
    void InitTimeLimit();
    void Open();
    void Close();

    Event<void()> OnClickFly;
    Event<void()> OnClickNearView;

private:
    void Awake() override;
    SceneNode* InitButton(std::string_view name) const;
    void OnClickOperateBtn();
    void OnClickFlyBtn();
    void OnClickNearViewBtn();

    Handle<SceneNode> mBtnOperate;
    Handle<SceneNode> mBtnNearView;
    Handle<SceneNode> mBtnFly;
    Handle<Label> mTime;
    bool mIsFly = false;
};

}  // namespace fw
