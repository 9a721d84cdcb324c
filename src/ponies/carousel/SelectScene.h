#pragma once

#include <map>

#include "core/pages/PBase.h"

namespace fw {

class DragObject;
class ObjectCircle;
class SelectPlayer;
class SelectPlayerInfo;

/// Five ponies on a turntable that is turned by dragging. A tap on the one in front, or on the frame below
/// it, takes that pony to the castle world. No control of the game leads here.
///
/// Besides what PBase needs, the scene holds "Screen_Bottom", an ObjectCircle on "Art/Root" whose children
/// "1001" to "1005" each hold a placeholder "Pony", the buttons "ForParents" and "BtnCamera", and
/// MenuButtons' three.
class SelectScene : public PBase {
public:
    static constexpr int kFirstKey = 1001;
    /// Their slots are counted from 0, and the one after them announces more.
    static constexpr int kPonies = 5;

    PageNumber GetPageNum() const override { return PageNumber::Select; }

    void OnGotoMainScene() { GotoScene("MainScene"); }
    /// Lets the turntable be turned by the DragObject of its child "ComingSoon" too.
    void InitComingSoon();

protected:
    void SuperStart() override;

private:
    void AddPony(int key);
    void ListenTo(DragObject& handle);
    bool OnTouchPonyEnd(const DragObject& sender);
    void Select(int key);
    void OnClickCamera() { OnClickTakePhoto(); }

    float Clamped(float angle) const;
    int TagOfAngle(float angle) const;
    float AngleOfTag(int tag) const;
    /// Turns the table, and has the frame show the pony that comes to the front.
    void TurnTo(float angle, int tag, float seconds);

    Handle<ObjectCircle> mObjectCircle;
    /// Degrees about y.
    float mCurrentAngle = 0;
    bool mIsMoved = false;
    Handle<SelectPlayerInfo> mSelectPonyInfo;
    std::map<int, Handle<SelectPlayer>> mPlayers;
};

}  // namespace fw
