/*
 * Builds an arrow head and a particle effect once, then shows and hides them by fading the head's
 * material and switching the emission. The bob and spin loops run from Awake on, seen or not, so
 * Show and Hide deal only with place, alpha and particles.
 */
#include "toolkit/prompts/ArrowsPrompt3D.h"

#include "core/utils/Nodes.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "toolkit/effects/ParticleControl.h"

namespace fw {
namespace {

const Vector3 kLow{0, 0.4f, 0};
const Vector3 kHigh{0, 0.9f, 0};
constexpr float kRestSeconds = 0.15f;
constexpr float kBobSeconds = 0.4f;
constexpr float kHalfTurnSeconds = 2;
constexpr float kFadeSeconds = 0.3f;

}  // namespace

ArrowsPrompt3D* ArrowsPrompt3D::Generate() {
    return SceneNode::Create("_prompt")->Add<ArrowsPrompt3D>();
}

void ArrowsPrompt3D::Awake() {
    SceneNode* head = ToolUtils::InstantiateNodeTemplate("Entity/NodeTemplate/ArrowHead", Node(), true);
    mParticle = ParticleControl::Generate(Node(), kZero, "ArrowHead");
    if (!head || !mParticle) return;
    head->SetLocalTransform(kLow, FromEuler(180, 0, 0), kOne);
    mLook = head->Get<MeshRenderer>()->OwnMaterial();
    mLook->SetMainColor(kWhite.WithAlpha(0));
    mParticle->IsAutoDestroy = false;
    mParticle->Stop();

    // One round lasts 0.15 + 0.4 + 0.4 = 0.95 seconds and ends at kLow, where the head was placed
    // above, so the loop closes without a jump.
    Tweens::Sequence(this)
        .AppendInterval(kRestSeconds)
        .Append(Tweens::MoveLocal(head, kHigh, kBobSeconds))
        .Append(Tweens::MoveLocal(head, kLow, kBobSeconds))
        .SetLoops(kForever);
    // Each loop adds its half turn to the last, so the head makes a full turn in 4 seconds and
    // does not snap back.
    Tweens::TurnLocal(head, {0, 180, 0}, kHalfTurnSeconds)
        .SetRelative()
        .SetEase(Ease::Linear)
        .SetLoops(kForever, LoopMode::Incremental)
        .SetOwner(this);
}

void ArrowsPrompt3D::Show(SceneNode* parent, const Vector3& offset) {
    ToolUtils::AddChild(parent, Node(), false);
    Node()->SetLocalPosition(offset);
    FadeTo(1);
    if (mParticle) mParticle->Emit(-1);
}

void ArrowsPrompt3D::Hide() {
    FadeTo(0);
    if (mParticle) mParticle->Stop();
}

void ArrowsPrompt3D::FadeTo(float alpha) {
    Material* look = mLook;
    // Show and Hide can follow each other within a fade; two tweens would then write the same
    // colour.
    Tweens::Kill(look);
    Tweens::To(
        look, [look] { return look->MainColor(); }, [look](const Color& color) { look->SetMainColor(color); },
        kWhite.WithAlpha(alpha), kFadeSeconds);
}

}  // namespace fw
