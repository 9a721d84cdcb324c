#pragma once

#include "engine/scene/Component.h"

namespace fw {

class AudioClip;
class ScreenFade;
class Texture;
class TextureWidget;

/// What the buttons of the snapshot panel do.
///
/// The template "UI/Base/NodeTemplates/Snapshot" has a Snapshot and a QmSnapshot on its root, and the
/// children "MaskTexture" (a widget with a collider, over the whole screen) and "SnapshotBg" (the frame).
/// The frame's children are "SnapshotTexture" (a TextureWidget, at its largest size) and the Buttons
/// "ButtonShare", "ButtonEmail", "ButtonPhotos" and "ButtonClose", which both components bind themselves. The
/// frame is stretched sideways to the shape of the picture, and its buttons are stretched back.
class Snapshot : public Component {
public:
    using EventClose = void();

    void OnSnapshotButtonClick(const std::string& name);

    /// The picture has been saved or dismissed.
    Event<EventClose> OnClickClose;

private:
    void Awake() override;
};

/// Shows a snapshot in a frame of its shape.
class QmSnapshot : public Component {
public:
    /// The viewer made last.
    static inline Handle<QmSnapshot> Current;

    void ShowSnapshot(const Ref<Texture>& texture);
    void CloseSnapshot();
    /// `cover` may be null.
    void OnCameraEffectComplete(ScreenFade* cover);
    void SetSnapshotVisible();
    void OnButtonClick(const std::string& name);

    /// When both are set, each click sends that message there, with the button's name as its text.
    Handle<SceneNode> ButtonClickTarget;
    std::string ButtonClickTargetMethod;
    Ref<AudioClip> ButtonClickAudioClip;

private:
    void Awake() override;
    void SetMask(bool active, float alpha);

    Handle<SceneNode> m_maskSprite;
    Handle<SceneNode> m_snapshotBgTransform;
    Handle<SceneNode> m_snapshotTransform;
    Handle<TextureWidget> m_snapshotUITexture;
    int m_textureMaxWidth = 0;
    int m_textureMaxHeight = 0;
};

}  // namespace fw
