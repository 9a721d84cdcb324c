#pragma once

#include <array>
#include <vector>

#include "engine/scene/Component.h"

namespace fw {

class BuildingUnit;
class Button;
class Widget;

/// The four buttons that float over a lifted building. Its template holds the Widget "Root", which is
/// scaled and faded, and below that the Buttons "Remove", "Place", "Copy" and "Rotate".
class BuildOperateBox : public Component {
public:
    enum class ButtonType { Remove, Place, Copy, Rotate };
    using EventClickOpButton = void(ButtonType);

    static constexpr const char* kTemplate = "UI/Game/NodeTemplates/Main/BuildOperateBox";

    /// Opens a box over the building, in place of any it has. The callback falls silent with the building.
    static void Show(BuildingUnit* buildTarget, std::function<EventClickOpButton> callback, bool canRotate,
                     bool canCopy, bool canPlace, bool canRemove);
    /// Nothing when the building has no open box.
    static void ChangeBtnState(const BuildingUnit* buildTarget, bool canRotate, bool canCopy, bool canPlace,
                               bool canRemove);
    static void CloseAll();
    static int OpenCount() { return static_cast<int>(sOperateBoxes.size()); }

    /// Shrinks away; the node goes half a second after `delay`.
    void Hide(bool removeInList, float delay);

    /// Every button but Rotate also closes the box.
    Event<EventClickOpButton> OnClickOpButton;
    bool CanRotate = false;
    bool CanCopy = false;
    bool CanPlace = false;
    bool CanRemove = false;

private:
    static BuildOperateBox* BoxOf(const BuildingUnit* building);

    void Update() override { ResetBoxPosition(); }
    void OnDestroy() override { std::erase(sOperateBoxes, this); }
    void Open(BuildingUnit* buildTarget);
    Button* Bind(std::string_view name, void (BuildOperateBox::*handler)());
    void ResetBoxPosition();
    void OnClickRemove() { OnClickButton(ButtonType::Remove); }
    void OnClickPlace() { OnClickButton(ButtonType::Place); }
    void OnClickCopy() { OnClickButton(ButtonType::Copy); }
    void OnClickRotate() { OnClickButton(ButtonType::Rotate); }
    void OnClickButton(ButtonType type);

    /// The open boxes, one for each building at most.
    static inline std::vector<Handle<BuildOperateBox>> sOperateBoxes;

    Handle<BuildingUnit> mBuildTarget;
    bool mIsPlaying = false;
    Handle<Button> mRemoveBtn;
    Handle<Button> mPlaceBtn;
    Handle<Button> mCopyBtn;
    Handle<Button> mRotateBtn;
    Handle<Widget> mRoot;
};

}  // namespace fw
