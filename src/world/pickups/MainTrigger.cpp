/*
 * Creates the pickups of the map from their table rows and plays out what happens when one is
 * touched. CreateByType picks the class, Awake finds the row again by the node's name, and
 * SuperStart adds the physics and pops the node up. The first contact runs OnTrigger, where the
 * subclasses differ in effect, payment and delay; they end in Vanish, which gives up the place in
 * GameManager's TriggerCount.
 */
#include "world/pickups/MainTrigger.h"

#include "core/progress/GameManager.h"
#include "core/sound/Common.h"
#include "core/utils/Nodes.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/tween/Tween.h"
#include "ponies/progress/PlayerInfoBox.h"
#include "ponies/progress/RewardsGetEffect.h"
#include "tables/MainTriggerTemplate.h"
#include "world/MainScene.h"
#include "world/pony/MainPlayer.h"

namespace fw {
namespace {

constexpr float kPopSeconds = 0.6f;
constexpr float kLingerSeconds = 2;
constexpr int kSugarGems = 1;
constexpr int kSugarExp = 3;
constexpr int kGemGems = 3;
constexpr float kWhiteCloudDelay = 0.3f;
constexpr float kDarkCloudSeconds = 5;
const Vector3 kDarkCloudNudge{0, 0.01f, 0};

}  // namespace

MainTrigger* MainTrigger::CreateByType(const std::string& key, SceneNode* parent, MainScene* main) {
    const MainTriggerTemplate* row = MainTriggerTemplate::Tem(key);
    // An unknown key counts as type 0 and ends in the default, like a type without a class.
    switch (row ? row->type : 0) {
        case 1: return Create<SugarTrigger>(key, parent, main);
        case 2: return Create<GemTrigger>(key, parent, main);
        case 3: return Create<WhiteCloudTrigger>(key, parent, main);
        case 4: return Create<DarkCloudTrigger>(key, parent, main);
        default: return nullptr;
    }
}

SceneNode* MainTrigger::Instantiate(const std::string& key, SceneNode* parent) {
    const MainTriggerTemplate* row = MainTriggerTemplate::Tem(key);
    SceneNode* node = row ? ToolUtils::InstantiateNodeTemplate(row->NodeTemplatePath, parent, true) : nullptr;
    // The name must be set before the component is added, since Awake looks up Template by it.
    if (node) node->SetName(key);
    return node;
}

void MainTrigger::Awake() {
    Template = MainTriggerTemplate::Tem(Node()->Name());
}

void MainTrigger::SuperStart() {
    Node()->SetLayer(kIgnoreRaycastLayer);
    mBody = Node()->Add<RigidBody>();
    mBody->SetFrozen(kFreezeAll);
    if (!Node()->Get<Collider>()) Node()->Add<BoxCollider>();
    Tweens::Kill(Node());
    Node()->SetLocalScale(kZero);
    Tweens::Scale(Node(), kOne, kPopSeconds).SetEase(Ease::InOutBack);
}

void MainTrigger::HandleCollisionEnter(const Contact&) {
    // Emptying mBody before OnTrigger makes later contacts do nothing. That matters for a dark
    // cloud, which stays for seconds after its touch.
    if (RigidBody* body = std::exchange(mBody, nullptr)) {
        OnTrigger();
        body->Destroy();
    }
}

void MainTrigger::LeaveMap() {
    int& count = GameManager::Instance().TriggerCount;
    if (count > 0) --count;
}

ParticleSystem* MainTrigger::ShowEffect() {
    return Common::ShowParticles(Template->ParticleEffect, Node(), -1);
}

void MainTrigger::Vanish(float delay) {
    LeaveMap();
    Tweens::Scale(Node(), kZero, kPopSeconds).SetEase(Ease::InBack).SetDelay(delay);
    // Counts from the call, not from the end of the shrinking, so the delay plus kPopSeconds must
    // stay below it: the white cloud needs 0.3 + 0.6 = 0.9 s of the 2.
    Node()->DestroyAfter(kLingerSeconds);
}

void SugarTrigger::OnTrigger() {
    MainTrigger::OnTrigger();
    Vanish();
    GameManager::Instance().AddGem(Main->PData.MainPony->Node(), kSugarGems);
}

void SugarTrigger::OnGetExp() {
    RewardsGetEffect::Show(
        kSugarExp, Node(), Main->PData.PlayerInfoBox->GetPonyIconPos(),
        [main = Main](int exp) { main->GainExp(exp); }, RewardsGetEffect::RewardsType::Exp);
}

void GemTrigger::OnTrigger() {
    MainTrigger::OnTrigger();
    Vanish();
    GameManager::Instance().AddGem(Node(), kGemGems);
}

// Does not call the base method, so the row's effect is not shown.
void WhiteCloudTrigger::OnTrigger() {
    Vanish(kWhiteCloudDelay);
}

void DarkCloudTrigger::SuperStart() {
    MainTrigger::SuperStart();
    CallAfter("OnShowed", kPopSeconds, [this] { OnShowed(); });
}

void DarkCloudTrigger::OnShowed() const {
    Node()->MoveInWorld(kDarkCloudNudge);
}

// The cloud keeps its place in TriggerCount until OnTriggerOver, 5 s later, and its node goes 2 s
// after that.
void DarkCloudTrigger::OnTrigger() {
    mEffectPS = ShowEffect();
    CallAfter("OnTriggerOver", kDarkCloudSeconds, [this] { OnTriggerOver(); });
}

void DarkCloudTrigger::OnTriggerOver() {
    Vanish();
    if (mEffectPS) mEffectPS->Stop();
}

}  // namespace fw
