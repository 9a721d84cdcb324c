#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace fw {

class Button;
class JumpyNumber;
class Label;
class Sprite;

/// The head-up box at the top of every scene: a pony's level and experience, the gems, a blood gauge and the
/// best distance. Gains and losses of gems go through it, so that its counter shows them.
///
/// The template "UI/Game/NodeTemplates/Main/PlayerInfoBox" holds, at any depth and active or not:
///  - the Button "Root", whose first sprite (or FeedbackTarget's) becomes the pony's icon, and the Sprite
///    "PlayerIcon". The icon may be an empty name, so put an emblem behind them;
///  - the Label "LevelNum", the round filled Sprite "levelSchedule" (at the top level it shows
///    "Icon_borad03") and the marker "levelScheduleEdge", which is turned about z from 90 degrees (empty)
///    to -270 (full);
///  - the Sprite "CoinIcon" and "CoinNum", a Label with a JumpyNumber;
///  - the DragObjects "Btn_GetFree" and "Btn_Board";
///  - the filled Sprite "IconBlood" and the Labels "NumBlood" and "DistanceNum".
class PlayerInfoBox : public Component {
public:
    /// Under "UI Root/Screen_Top". Null when the template is missing.
    static PlayerInfoBox* Generate(int playerKey);

    /// Shows that pony, and the gems without counting.
    void ResetUI(int key);
    /// Runs the ring to the pony's experience, once round when the level rose.
    void ResetExp(bool isLevelUp);

    /// These two ignore the sign, save at once and give the new balance, which may go below 0.
    int AddGem(int count);
    int MinusGem(int count);
    /// Flies the gems in first; see GameManager::AddGem.
    void AddGem(SceneNode* start, int count);
    /// Counts up to the saved balance, for gems that were saved before they were shown.
    void ShowGemGain(int count);

    /// Where gems and experience fly to.
    Vector3 GetGemIconPos() const;
    Vector3 GetPonyIconPos() const;

    void AddDistance(std::string text);
    /// Takes `count` off the blood gauge.
    void ResetBlood(int count);
    /// Opens the list of level gifts.
    void OnClick() const;

    int playerKey = 1001;

private:
    void Awake() override;
    void Start() override;
    void ShowLevel();
    /// The ring at rest: its picture, its marker, and this fill unless the pony is at the top level.
    void ShowRing(float fill);
    void TurnMarkerToFill();
    void RunRingTo(float fill, Action onArrived = {});
    void ShowGemChange(int count, char sign, const Vector3& drift, const Color& color);

    Handle<Label> mLevelLab;
    Handle<Button> mInfoBtn;
    Handle<Sprite> mPlayerIcon;
    Handle<Sprite> mLevelSchedule;
    Handle<SceneNode> mLevelScheduleEdge;
    Handle<SceneNode> mGemIcon;
    Handle<JumpyNumber> mGemNumLab;
    Handle<Sprite> mIconBlood;
    Handle<Label> mBloodNum;
    Handle<Label> mDistanceNum;
    std::string mNormalRingSprite;
    int total = 0;
    int curtotal = 0;
};

}  // namespace fw
