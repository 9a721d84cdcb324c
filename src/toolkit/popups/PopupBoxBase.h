#pragma once

#include <optional>

#include "core/widgets/BaseAction.h"
#include "engine/scene/SceneNode.h"

namespace fw {

class Sprite;
class Widget;

/// What all popups share: a dimming sprite, content that pops in and out, a layer that swallows touches
/// while it moves, and the count of open popups. Waking hides the node until Show, so an opener can set
/// parameters in between; SuperStart reads them. Overrides call the base first.
///
/// A popup's template has the direct children "content" and "mask" (a Sprite over the whole screen). Give
/// the mask a collider to keep touches from the scene while the popup is open, and keep the popup's widgets
/// below depth 999. Every Button in it is routed to OnButtonClick by name, so the template binds nothing.
class PopupBoxBase : public Component {
public:
    using EventPopupBoxBase = Action;

    /// How many popups are fully shown.
    static inline int PopupCount = 0;

    void Show(float delay, EventPopupBoxBase onshowed = {});
    virtual void Hide(EventPopupBoxBase onhide, bool autoDestroy);
    bool IsShowed() const { return mIsShowed; }

    /// A button of the popup was clicked; `name` is its node's.
    virtual void OnButtonClick(const std::string& /*name*/) {}

protected:
    /// An instance of the template under the node found by `parentPath` (none for an empty one), hidden, with
    /// a T on its root whether the template brings one or not. Null when the template is missing.
    template <class T>
    static T* Make(std::string_view templatePath, std::string_view parentPath = "UI Root") {
        SceneNode* node = Instantiate(templatePath, parentPath);
        return node ? node->GetOrAdd<T>() : nullptr;
    }
    /// Make, and Show at once.
    template <class T>
    static T* Open(std::string_view templatePath, std::string_view parentPath = "UI Root") {
        T* popup = Make<T>(templatePath, parentPath);
        if (popup) static_cast<PopupBoxBase*>(popup)->Show(0);
        return popup;
    }

    virtual void SuperAwake();
    virtual void SuperStart() {}
    virtual void OnShowedOver();
    virtual void OnHidedOver();
    virtual void OnBeginShow();
    virtual void OnBeginHide();
    virtual void DoShow();

    Handle<SceneNode> mContent;
    Handle<Sprite> mMask;
    BaseAction::DialogAnimationType mPopType = BaseAction::DialogAnimationType::ScaleEaseBack;
    float mMaskAlpha = 0.4f;

private:
    static SceneNode* Instantiate(std::string_view templatePath, std::string_view parentPath);

    void Awake() final { SuperAwake(); }
    void Start() final { SuperStart(); }
    void OnDestroy() final { SetShowed(false); }
    /// The one place where PopupCount changes.
    void SetShowed(bool showed);

    EventPopupBoxBase mOnShowed;
    EventPopupBoxBase mOnHide;
    Handle<Widget> mEventMask;
    bool mIsShowed = false;
    /// The content's full scale while a show or hide animates it.
    std::optional<Vector3> mContentScale;
};

}  // namespace fw
