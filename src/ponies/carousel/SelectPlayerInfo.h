#pragma once

#include "core/components/DirtyObject.h"

namespace fw {

class Label;
class Sprite;

/// The frame under the carousel, with the level of the pony in front. The template
/// "UI/Game/NodeTemplates/Select/SelectPlayerInfo" holds the Sprite "Frame" with a DragObject, the Sprite
/// "Opened" and the Label "LevelNum".
class SelectPlayerInfo : public DirtyObject {
public:
    using EventClick = void(SelectPlayerInfo* frame);

    /// The key that fades the frame out.
    static constexpr int kNoPony = -1;

    /// Under "UI Root/Screen_Bottom".
    static SelectPlayerInfo* Generate(int key, std::function<EventClick> onClick);

    int PlayerKey() const { return mPonyKey; }
    void SetPlayerKey(int key);
    void Refresh() override;

    /// A tap without a drag.
    Event<EventClick> OnClick;

private:
    void Start() override;

    int mPonyKey = -100;
    Handle<Label> mLevelNum;
    Handle<Sprite> mFrame;
    Handle<Sprite> mOpenedIcon;
    bool mIsMoved = false;
};

}  // namespace fw
