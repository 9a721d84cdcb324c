#pragma once

#include <string>
#include <vector>

#include "toolkit/touch/DragObject.h"

namespace fw {

class Camera;

/// A draggable piece of a puzzle or a board, which can tell whether it lies over a target.
class DragItem : public DragObject {
public:
    /// What is tested against targets. Left empty, it becomes the node and its direct children.
    std::vector<Handle<SceneNode>> TriggerPoints;
    /// Jumps under the finger in place of the press effect.
    bool IsAutoMoveToCenter = false;
    /// What the node's sprite shows while held and after it went back; empty changes nothing.
    std::string TouchSpriteName;
    float TouchSpriteAlpha = 1;
    std::string GobackSpriteName;
    float GobackSpriteAlpha = 1;
    std::string TouchBeginSoundID;

    /// From the nearest trigger point, in UI units.
    float CalcDistanceByScreenCoord(const SceneNode* target) const;
    bool IsTriggerPointsInCircularRegionByScreenCoord(const SceneNode* target, float detectionRadius) const;
    bool IsTriggerPointsInCircularRegionByWorldCoord(const SceneNode* target, float detectionRadius) const;
    /// Whether a trigger point covers the target's own collider on the screen.
    bool IsTriggerPointsHitSceneNode(const SceneNode* target) const;

    static Vector3 QueryScreenPos(const SceneNode* node);
    static Camera* QueryCamera(const SceneNode* node);

protected:
    virtual void SuperStart() {}
    void OnNotityPress(bool isPressed) override;
    void OnNotifyGoBack() override;

private:
    void Start() override;
    void ShowSprite(const std::string& name, float alpha);
};

}  // namespace fw
