#pragma once

#include "core/pages/PMiniGame.h"

namespace fw {

class AdventurePart;
class ArtifactHall;
class Camera;
class CupsAndKeys;
class Player;
class PotionRecipe;

/// The castle puzzle. It shows one of four parts at a time and tells a story across them: the pony arrives
/// at the castle, finds two keys under the cups, the door opens, it brews a potion and flies off. Each game
/// is a component of its own on the controller's node.
///
/// Every part but "Part01" has a descendant "Camera". The castle, "Part00", holds the markers "CamStart",
/// "StartPos" and "EndPos" and the door leaves "Castle01_b01" and "Castle01_b02". The loading strip holds
/// "PonyRoot" and "EndPos", and the scene's node "Common" another "PonyRoot".
class P001Scene : public PMiniGame {
public:
    /// The story's rows of the string table.
    enum class Line { Arrival = 1103, FindKeys, DoorOpens, Goodbye, PourPotions };

    PageNumber GetPageNum() const override { return PageNumber::P001; }
    /// Only the first ending of a visit counts.
    void CompleteGame(float delay, int expRewards, int gemRewards, bool needShowGift) override;
    /// Ends the game early, with the gems collected so far and the chosen bottle's bonus.
    void OnClickGoback() override;

    void SetActivePart(SceneNode* go, Camera* cam);
    /// Behind one curtain for the castle; behind two, with the loading strip between them, for the others.
    void GotoNextPart(SceneNode* go, Camera* cam);
    void ReturnToCastle();
    /// Moves the active part's camera.
    void MoveCamera(const SceneNode* target, float duration, Action callback);

    void Say(Line line, float seconds);
    /// Hangs the pony under `parent`, at its own size.
    void PlacePony(SceneNode* parent, const Vector3& localPosition, const Vector3& localEuler);
    void LoopPonyClip(std::string_view clip, float fade);
    /// What a finished task adds to the visit's gems.
    void CollectTaskGems();

    // Set by the scene's recipe.

    Handle<SceneNode> mPartMain;
    Handle<SceneNode> mPart01;
    Handle<SceneNode> mPart02;
    Handle<SceneNode> mPart03;
    Handle<SceneNode> mLoading;

    // Shared with the games.

    Handle<Camera> mPartMainCamera;
    Handle<Camera> mPart01Camera;
    Handle<Camera> mPart02Camera;
    Handle<Camera> mPart03Camera;
    Handle<Player> mPony;
    Handle<SceneNode> mAniEventRoot;
    Handle<SceneNode> mKeyContainer;
    /// Gems collected during this visit. Only the early exit pays them.
    int mDiamondNum = 0;
    /// The chosen bottle, 1 to 7; 0 until there is one.
    int mPotionID = 0;
    /// The cups are won and the door has yet to open.
    bool bPart03Com = false;
    /// The recipe is complete.
    bool bPart02Com = false;

    Handle<CupsAndKeys> Cups;
    Handle<PotionRecipe> Potions;
    Handle<ArtifactHall> Hall;
    Handle<AdventurePart> Adventure;

protected:
    void SuperAwake() override;
    void SuperStart() override;
    void SuperDestroy() override;
    void DoSnapshot() override;

private:
    Routine LoadingIn(float delay);
    Routine LoadingOut(float delay);
    void ShowLoadingStrip();
    void FadeInProgressBar(bool isTrue, float delay);
    void ShowNextPart();
    void PrepareNextPart();
    void StartNextPart();

    void BeginStory();
    void MoveToStartPos();
    void HideDialogCallback();
    void ResumeStory();
    void OpenCastleDoor();
    void MoveToEndPos();
    void FlyAway();
    void OnStoryAnimationComplete();

    Handle<SceneNode> mCurrentPart;
    Handle<Camera> mCurrentCamera;
    Handle<SceneNode> mNextPart;
    Handle<Camera> mNextCamera;
    Handle<Player> mLoadingPony;
    bool mHasEnded = false;
};

}  // namespace fw
