/*
 * Shows a snapshot in a framed panel and answers its buttons. ShowSnapshot shapes the frame,
 * covers the screen in black and puts up the mask; the cover's callback releases it, and after a
 * delay SetSnapshotVisible reveals mask and frame. Both components listen to the same buttons:
 * Snapshot shares, saves and raises OnClickClose, while QmSnapshot closes the panel and forwards
 * clicks to a target.
 */
#include "core/snapshot/Snapshot.h"

#include "core/services/PyxNativeShare.h"
#include "core/snapshot/ScreenFade.h"
#include "core/sound/Common.h"
#include "core/utils/DelayAction.h"
#include "core/utils/ScreenCapture.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneNode.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextureWidget.h"

namespace fw {
namespace {

/// The mask takes touches at this alpha, but cannot be seen.
constexpr float kUnseenAlpha = 0.01f;
// Has to stay above 0: that makes the FadeOut cover opaque and lets it report as soon as it
// starts.
constexpr float kFlashTime = 0.5f;
constexpr float kFlashDepth = 100;
constexpr float kShowDelay = 0.3f;

// Looks only at the frame's direct children, and leaves out those without a Button or with another
// name prefix, such as the picture.
std::vector<Button*> FrameButtons(const SceneNode& root) {
    std::vector<Button*> buttons;
    for (const SceneNode* child : root.FindChild("SnapshotBg")->Children()) {
        Button* button = child->Get<Button>();
        if (button && child->Name().starts_with("Button")) buttons.push_back(button);
    }
    return buttons;
}

}  // namespace

void Snapshot::Awake() {
    for (Button* button : FrameButtons(*Node())) {
        button->OnClick.Add(this, [this, button] { OnSnapshotButtonClick(button->Node()->Name()); });
    }
}

void Snapshot::OnSnapshotButtonClick(const std::string& name) {
    if (name == "ButtonShare") {
        Common::PlaySoundEffect("Common:button");
        PyxNativeShare::Instance()->ShareWithNative();
    } else if (name == "ButtonEmail") {
        Common::PlaySoundEffect("Common:button");
    } else if (name == "ButtonPhotos") {
        Common::PlaySoundEffect("Common:button");
        ToolUtils::SaveLastScreenshotToSystemAlbum("");
        // QmSnapshot closes by itself on "ButtonClose" only, so saving has to close the panel from
        // here.
        if (QmSnapshot::Current) QmSnapshot::Current->CloseSnapshot();
        OnClickClose.Raise();
    } else if (name == "ButtonClose") {
        Common::PlaySoundEffect("Common:close");
        OnClickClose.Raise();
    }
}

void QmSnapshot::Awake() {
    m_maskSprite = Node()->FindChild("MaskTexture");
    m_snapshotBgTransform = Node()->FindChild("SnapshotBg");
    m_snapshotTransform = m_snapshotBgTransform->FindChild("SnapshotTexture");
    m_snapshotUITexture = m_snapshotTransform->Get<TextureWidget>();
    // A size of 1000 by 500 at scale 0.8 gives 800 by 400. ShowSnapshot applies this as the size
    // and sets the scale to 1, so the scale is not counted twice.
    const Vector2 largest = m_snapshotUITexture->Size() * Vector2(m_snapshotTransform->LocalScale());
    m_textureMaxWidth = static_cast<int>(largest.x);
    m_textureMaxHeight = static_cast<int>(largest.y);
    for (Button* button : FrameButtons(*Node())) {
        button->OnClick.Add(this, [this, button] { OnButtonClick(button->Node()->Name()); });
    }
    CloseSnapshot();
    Current = this;
}

void QmSnapshot::ShowSnapshot(const Ref<Texture>& texture) {
    if (!texture) return;
    const Vector2 largest(m_textureMaxWidth, m_textureMaxHeight);
    m_snapshotUITexture->SetMainTexture(texture);
    m_snapshotUITexture->SetSize(largest);
    m_snapshotTransform->SetLocalScale(kOne);

    const float aspect = static_cast<float>(texture->Width()) / static_cast<float>(texture->Height());
    // With a largest size of 800 by 400, a square picture gives 1 / 2 = 0.5: the frame shrinks to
    // half its width, and the buttons get 2 to keep their own shape.
    const float stretch = aspect / (largest.x / largest.y);
    m_snapshotBgTransform->SetLocalScale({stretch, 1, 0});
    for (const Button* button : FrameButtons(*Node())) button->Node()->SetLocalScale({1 / stretch, 1, 1});

    // The viewer may be gone before the cover starts. The cover is then released here, as it never
    // removes itself.
    const auto onCovered = [viewer = Handle(this)](ScreenFade* cover) {
        viewer ? viewer->OnCameraEffectComplete(cover) : cover->Release();
    };
    const ScreenFade* cover =
        ScreenFade::ShowScreenFade(ScreenFade::FadeMode::FadeOut, kBlack, kFlashTime, onCovered, kFlashDepth);
    // Without a cover no callback would come, so the next step is taken directly.
    if (!cover) OnCameraEffectComplete(nullptr);
    // After a close the mask still has its unseen alpha, so it takes touches during the flash and
    // the delay without showing.
    m_maskSprite->SetActive(true);
}

void QmSnapshot::OnCameraEffectComplete(ScreenFade* cover) {
    if (cover) cover->Release();
    // In real time: a pause begun behind the unseen mask would otherwise leave nothing to touch.
    ToolUtils::AddDelayAction(this, kShowDelay, [this] { SetSnapshotVisible(); });
}

void QmSnapshot::SetSnapshotVisible() {
    SetMask(true, 1);
    m_snapshotBgTransform->SetActive(true);
}

void QmSnapshot::CloseSnapshot() {
    SetMask(false, kUnseenAlpha);
    m_snapshotBgTransform->SetActive(false);
    m_snapshotUITexture->SetMainTexture(nullptr);
}

void QmSnapshot::SetMask(bool active, float alpha) {
    m_maskSprite->SetActive(active);
    m_maskSprite->Get<Widget>()->SetAlpha(alpha);
}

void QmSnapshot::OnButtonClick(const std::string& name) {
    // Closing comes first, so the receiver of the message finds the panel already hidden.
    if (name == "ButtonClose") CloseSnapshot();
    if (ButtonClickAudioClip) SoundManager::PlayEffect(ButtonClickAudioClip, false, 1, 0);
    if (ButtonClickTarget && !ButtonClickTargetMethod.empty()) {
        ButtonClickTarget->Send({ButtonClickTargetMethod, name});
    }
}

}  // namespace fw
