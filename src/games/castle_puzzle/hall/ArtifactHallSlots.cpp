// Gem stones in the artifacts' slots, and an artifact's waking.

#include "core/sound/Common.h"
#include "core/utils/Nodes.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "games/castle_puzzle/hall/ArtifactHall.h"
#include "games/castle_puzzle/hall/HallRecords.h"
#include "toolkit/effects/AutoDestructParticleSystem.h"

namespace fw {
namespace {

using namespace puzzle;
using namespace HallRecords;

constexpr float kStoneTime = 0.35f;
/// The sideways move, in UI units in one frame, that flicks a stone out of its slot.
constexpr float kFlick = 3;
constexpr std::string_view kShineEffect = "ArtifactShineEffect";
constexpr float kShineInterval = 0.02f;
constexpr float kShineStep = 0.01f;
const Vector3 kGlowPlace{0, 0.1f, -0.3f};

SceneNode* ModelOf(const SceneNode* artifact) {
    // The last digit picks the model: "1003" leads to "PR_Artifact_03". This holds as long as the
    // numbering ends in a single digit.
    return Numbered(artifact, "PR_Artifact_0", artifact->Name().back() - '0');
}

Material* LookOf(const SceneNode* artifact) {
    return ModelOf(artifact)->Get<MeshRenderer>()->OwnMaterial();
}

// The two weights add up to 1, so a shine of 0.25 blends 0.75 of the first texture with 0.25 of
// the second.
void SetShine(Material& look, float shine) {
    look.SetFloat("_TexWeight1", 1 - shine);
    look.SetFloat("_TexWeight2", shine);
}

/// Null when the stone's template is missing.
SceneNode* PutStoneInto(SceneNode* socket) {
    // A filled socket must not be hit by the ray in OnGemMoving, or a second stone could be set
    // into it. OnInsetGemMoving switches it on again.
    EnableCollider(socket, false);
    return ToolUtils::InstantiateNodeTemplate(kItemFolder + socket->Name(), socket, true);
}

}  // namespace

// Rebuilds the stones from the saved insets. Kind "PR_Gem_03" in slot "2" is looked up as
// "2/PR_Gem_03", and an inset without such a socket is passed over. The stones of an artifact that
// is awake stay fixed.
void ArtifactHall::UpdateArtifactInsetInfo(SceneNode* artifact) {
    const bool isActivated = IsActivated(artifact->Name());
    if (isActivated) SetShine(*LookOf(artifact), 1);
    for (const Inset& inset : InsetsOf(artifact->Name())) {
        SceneNode* socket = artifact->FindChild(inset.Slot + "/" + inset.Kind);
        SceneNode* stone = socket ? PutStoneInto(socket) : nullptr;
        if (stone && !isActivated) MakeRemovable(stone);
    }
}

void ArtifactHall::FillSocket(SceneNode* socket) {
    SceneNode* artifact = mActivatingArtifact;
    SceneNode* stone = PutStoneInto(socket);
    if (stone) stone->SetLocalScale(kZero);
    Tweens::Scale(stone, kOne, kStoneTime);

    std::vector<Inset> insets = InsetsOf(artifact->Name());
    insets.push_back({socket->Name(), socket->Parent()->Name()});
    SaveInsets(artifact->Name(), insets);
    // One child is the model and the rest are slots: with five children, the fourth stone wakes
    // the artifact.
    const int slotCount = artifact->ChildCount() - 1;
    if (std::ssize(insets) < slotCount) {
        if (stone) MakeRemovable(stone);
        return;
    }

    // Saved before the effect starts, so the waking does not depend on the glow running to its
    // end.
    Activate(artifact->Name());
    for (Collider* collider : artifact->GetAllInChildren<Collider>()) {
        // Without their colliders the set stones can no longer be flicked out. The artifact keeps
        // its own.
        if (collider->Node() != artifact) collider->Destroy();
    }
    ShineArtifact(artifact);
}

void ArtifactHall::MakeRemovable(SceneNode* stone) {
    Listen(AddSwellingTouch(stone, false)->OnMoving, &ArtifactHall::OnInsetGemMoving);
}

bool ArtifactHall::OnInsetGemMoving(DragObject* sender, Vector2 delta) {
    // Sideways moves count in both directions; a vertical one does not.
    if (std::abs(delta.x) <= kFlick) return false;
    SceneNode* stone = sender->Node();
    EnableCollider(stone, false);
    sender->RemoveEventFocus();
    Tweens::Scale(stone, kZero, kStoneTime).SetOwner(this).OnComplete([this, stone] {
        SceneNode* socket = stone->Parent();
        const SceneNode* slot = socket->Parent();
        const std::string& artifact = slot->Parent()->Name();
        // Read after the shrinking, not before, so that a stone set in the meantime is not lost
        // when the list is saved.
        std::vector<Inset> insets = InsetsOf(artifact);
        // Kind and slot must both match, which leaves a stone of the same kind in another slot
        // alone.
        std::erase(insets, Inset{socket->Name(), slot->Name()});
        AddGems(socket->Name(), 1);
        SaveInsets(artifact, insets);
        UpdateGemNum();
        EnableCollider(socket, true);
        stone->Destroy();
    });
    return false;
}

void ArtifactHall::ShineArtifact(SceneNode* artifact) {
    // One that is still waking does not stay half asleep.
    if (mShiningArtifact) SetShine(*mShiningArtifact, 1);
    mShiningTime = 0;
    mShiningArtifact = LookOf(artifact);
    if (ParticleSystem* glow = Common::ShowParticles("Luminous", ModelOf(artifact), 0)) {
        glow->Node()->SetLocalPosition(kGlowPlace);
        glow->Settings.Looping = false;
        glow->Node()->Add<AutoDestructParticleSystem>();
    }
    // There is one timer and one material for all artifacts, so the earlier run has to end before
    // a new one starts.
    CancelCalls(kShineEffect);
    CallEvery(kShineEffect, 0, kShineInterval, [this] { ArtifactShineEffect(); });
}

void ArtifactHall::ArtifactShineEffect() {
    mShiningTime += kShineStep;
    SetShine(*mShiningArtifact, Clamp01(mShiningTime));
    // Steps of 0.01 take about a hundred calls. Their sum may miss 1 by a rounding error, hence
    // the clamp above and the test for having passed it.
    if (mShiningTime > 1) CancelCalls(kShineEffect);
}

}  // namespace fw
