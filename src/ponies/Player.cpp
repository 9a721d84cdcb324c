/*
 * Builds ponies from their table rows and sets up the component that runs them. The key travels
 * through the node's name: Instantiate writes it, and Awake reads it back when Create adds the
 * component. Experience and level are not held here but asked of GameManager by that key. Each
 * body clip is passed on to the wings.
 */
#include "ponies/Player.h"

#include "core/animation/WingsClip.h"
#include "core/progress/GameManager.h"
#include "core/utils/Chance.h"
#include "core/utils/Nodes.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Strings.h"
#include "tables/PlayerTemplate.h"

namespace fw {
namespace {

const Vector3 kColliderCenter{0, 0.5f, 0};
const Vector3 kColliderSize{0.2f, 0.8f, 0.2f};

/// Degrees about x.
float WingsTiltFor(std::string_view clip) {
    if (clip == "0010_Fly_Straight" || clip == "0015_Fly_Circle" || clip == "0013_Fly_Up") return -90;
    return clip == "0009_Fly_Idle" ? -45 : 0;
}

}  // namespace

int Player::SelectedKey() {
    return GameManager::Instance().SelectPlayerKey();
}

SceneNode* Player::Instantiate(int key, SceneNode* parent) {
    const PlayerTemplate* row = PlayerTemplate::Tem(key);
    SceneNode* body =
        row ? ToolUtils::InstantiateNodeTemplate(row->NodeTemplatePathName, parent, false) : nullptr;
    // Must happen before the component is added, because Awake takes the key from this name.
    if (body) body->SetName(row->key);
    return body;
}

void Player::TakePlaceOf(SceneNode& placeholder) {
    Node()->SetLocalTransform(placeholder.LocalPosition(), placeholder.LocalRotation(),
                              placeholder.LocalScale());
    placeholder.Destroy();
}

void Player::Awake() {
    // A name that is no number keeps the default key. This comes first, as the steps in SuperAwake
    // look things up by mKey.
    mKey = Strings::Parse<int>(Node()->Name()).value_or(mKey);
    SuperAwake();
}

void Player::SuperAwake() {
    SetExp(Exp());  // Brings the saved level into line with the experience.
    InitWardrobe();
    InitTips();
    while (auto* collider = Node()->Get<Collider>()) collider->DestroyNow();
    // Added only after the loop, which would remove it too. The loop needs DestroyNow: it ends
    // when Get finds no collider, so each must be gone at once.
    auto* box = Node()->Add<BoxCollider>();
    box->SetCenter(kColliderCenter);
    box->SetSize(kColliderSize);
}

const PlayerTemplate* Player::Template() const {
    return PlayerTemplate::Tem(mKey);
}

int Player::Exp() const {
    return GameManager::Instance().QueryPlayerExp(mKey);
}

void Player::SetExp(int exp) {
    GameManager::Instance().SetPlayerExp(mKey, exp);
}

int Player::Level() const {
    return GameManager::Instance().QueryPlayerLevel(mKey);
}

void Player::PlayAnimation(std::string_view name, WrapMode wm, float fadelength,
                           float maxAniCompletedProcess) {
    // Stored before UpdateWings, which picks the wing clip and tilt from it.
    mCurrentAniName = name;
    Entity::PlayAnimation(mCurrentAniName, wm, fadelength, maxAniCompletedProcess);
    UpdateWings();
}

void Player::UpdateWings() {
    // Without wings, or when PlayWingsClip returns false, the tilt stays as the last clip left it.
    if (mCurrentWings && PlayWingsClip(*mCurrentWings, mCurrentAniName)) {
        mCurrentWings->Node()->SetLocalEuler({WingsTiltFor(mCurrentAniName), 0, 0});
    }
}

// Draws from a copy without putting back, so every string, duplicates included, is kept exactly
// once. For a, b, c, the draws 2, 0, 0 give c, a, b. An empty span draws nothing.
void Player::RndStrs(std::span<std::string> strings) {
    std::vector<std::string> deck(strings.begin(), strings.end());
    for (std::string& place : strings) {
        const auto drawn = deck.begin() + ToolUtils::RandomInt(static_cast<int>(deck.size()));
        place = std::move(*drawn);
        deck.erase(drawn);
    }
}

}  // namespace fw
