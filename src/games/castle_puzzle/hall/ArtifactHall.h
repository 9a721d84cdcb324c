#pragma once

#include <vector>

#include "engine/math/Shapes.h"
#include "games/castle_puzzle/PuzzleGame.h"

namespace fw {

class Entity;
class Material;
class WidgetGrid;

/// Five artifacts beside the castle, which wake once a gem stone sits in each of their slots. No control of
/// the game leads here: whoever opens the hall calls InitArtifact and InitGemContainer.
///
/// The castle holds "Art" with "Stone" and its artifacts "1001" to "1005", "CameraPos" with the stops "Pos00"
/// (the overview) to "Pos05", and the touch surface "DragObjectCollider". An artifact's children are its
/// model "PR_Artifact_0N" and its slots "1", "2" and so on; a slot's first child has a collider and is named
/// after the kind of stone that fits. The interface holds "DragDropRoot", the name board "Artifact" and the
/// grid "Gem Container" with the inactive patterns "01" to "05", each with a label under its child "num".
class ArtifactHall : public PuzzleGame {
public:
    static constexpr int kArtifactCount = 5;

    /// When the scene is made.
    void Wire();

    void InitArtifact();
    void InitGemContainer();
    void ShowGemContainer(bool /*show*/) {}
    /// Brings the container into line with the saved counts.
    void UpdateGemNum();

    bool OnGemBagButtonTouchBegin(DragObject* sender);
    bool OnReturnButtonTouchBegin(DragObject* sender);
    /// Of the first four that still sleep, the one with the most stones; null when all are awake.
    SceneNode* GetRandomUnactiveArtifact() const;

    /// Puts a chest with two locks into play in the cups' part. The keys are the children of the key
    /// container, and each lock is a collider named like its key.
    void SetChest(Entity* chest);

private:
    // Touring.

    bool OnArtifactTouchBegin(DragObject* sender);
    bool OnScreenTouchBegin(DragObject* sender);
    bool OnScreenTouchMoving(DragObject* sender, Vector2 delta);
    void MoveCameraTo(const SceneNode* artifact, Action callback);
    void EnableArtifactCollider(bool on);
    void ShowArtifactNameBoard(bool show);

    // The container and its stones.

    SceneNode* CloneGem(SceneNode* origin, const Vector3& pos);
    bool OnGemTouchBegin(DragObject* sender);
    bool OnGemMoving(DragObject* sender, Vector2 delta);
    bool OnGemTouchEnd(DragObject* sender);
    void TakeGemFromContainer(DragObject* gem);
    /// Frees a stone or a key once the finger is high enough above where it went down; true when it did.
    bool PullOut(DragObject* item);
    /// The camera's ray through where a node of the interface is seen.
    static Ray RayBehind(const SceneNode* item, const Camera* camera);

    // Stones in their slots. A socket is a slot's first child.

    void UpdateArtifactInsetInfo(SceneNode* artifact);
    void FillSocket(SceneNode* socket);
    void MakeRemovable(SceneNode* stone);
    bool OnInsetGemMoving(DragObject* sender, Vector2 delta);
    void ShineArtifact(SceneNode* artifact);
    void ArtifactShineEffect();

    // The chest.

    bool OnChestKeyTouchBegin(DragObject* sender);
    bool OnChestKeyMoving(DragObject* sender, Vector2 delta);
    bool OnChestKeyTouchEnd(DragObject* sender);
    void OpenLock();
    void OnChestAnimationComplete(const std::string& name, Entity* sender, int loops);

    Handle<SceneNode> mArtifactRoot;
    std::vector<Handle<SceneNode>> mArtifactList;
    std::vector<Handle<SceneNode>> mCameraPosList;
    Handle<SceneNode> mGemContainer;
    Handle<WidgetGrid> mGenGrid;
    Handle<SceneNode> mDragDropRoot;
    Handle<SceneNode> mArtifactInfo;

    /// The artifact that takes the stones.
    Handle<SceneNode> mActivatingArtifact;
    Handle<SceneNode> mNearArtifact;
    bool mCameraIsNear = false;
    bool mCameraCanRotate = false;
    Vector3 mCameraRotatedAngle;
    /// In screen pixels.
    Vector2 mLastTouchPos;
    Handle<Material> mShiningArtifact;
    /// From 0, asleep, to 1.
    float mShiningTime = 0;

    Handle<Entity> mChest;
    int mChestLockNum = 2;
    /// A stopped clip reports its end over and over; this one has been answered.
    std::string mAnsweredChestClip;
};

}  // namespace fw
