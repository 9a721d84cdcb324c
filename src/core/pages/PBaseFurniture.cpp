// What PBase builds into every scene's interface.

#include "core/basics/GameConst.h"
#include "core/pages/PBase.h"
#include "core/progress/GameManager.h"
#include "core/snapshot/Snapshot.h"
#include "core/utils/Nodes.h"
#include "core/widgets/WidgetToolsExtends.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "ponies/progress/PlayerInfoBox.h"
#include "toolkit/popups/DialogBox.h"

namespace fw {
namespace {

/// Null when the template is missing.
SceneNode* Furnish(std::string_view templatePath, std::string_view parentPath, std::string name) {
    SceneNode* node = ToolUtils::InstantiateNodeTemplate(templatePath, SceneNode::Find(parentPath), true);
    if (node) node->SetName(std::move(name));
    return node;
}

// Relies on P001 to P004 being consecutive in PageNumber: a page inserted between them would get
// the button as well.
bool HasPauseButton(PageNumber page) {
    return page >= PageNumber::P001 && page <= PageNumber::P004;
}

}  // namespace

// May be called again, since the previous menu is destroyed first. Without the template mGameMenu
// stays empty and no handler is attached. The handlers are virtual, so a tap on "Goback" reaches
// an override such as PMiniGame::OnClickGoback.
void PBase::CreateGameMenu(std::string_view nodeTemplateName) {
    if (mGameMenu) mGameMenu->Destroy();
    mGameMenu = Furnish(nodeTemplateName, "UI Root/Screen_TopLeft", "GameMenu");
    if (!mGameMenu) return;
    mGameMenu->FindChild("Goback")->Get<Button>()->OnClick.Add(this, [this] { OnClickGoback(); });
    mGameMenu->FindChild("Photo")->Get<Button>()->OnClick.Add(this, [this] { OnClickTakePhoto(); });
    SceneNode* pause = mGameMenu->FindDescendant("Pause");
    if (HasPauseButton(GetPageNum())) {
        pause->Get<Button>()->OnClick.Add(this, [this] { OnClickPause(); });
    } else {
        // No handler is attached on these pages, so the button is hidden rather than left without
        // effect.
        pause->SetActive(false);
    }
}

void PBase::AutoInitSnapShot() {
    if (mSnapshot) mSnapshot->Node()->Destroy();
    const SceneNode* panel = Furnish("UI/Base/NodeTemplates/Snapshot", GameConst::UIRootName, "Snapshot");
    if (!panel) return;
    mSnapshot = panel->Get<Snapshot>();
    // Closing the viewer ends in OnNotifySnapshotClose, which releases the screenshot.
    mSnapshot->OnClickClose.Add(this, [this] { OnSnapshotClickClose(); });
}

void PBase::AutoInitSnapShotWatermark() {
    mSnapshotWaterMark =
        Furnish("UI/Base/NodeTemplates/SnapshotWaterMark", GameConst::UIRootName, "SnapshotWaterMark");
    // It stays inactive in the scene and serves as the template that ShowWithWatermark passes on
    // for stamping.
    if (mSnapshotWaterMark) mSnapshotWaterMark->SetActive(false);
}

// The mask's active flag is the whole touch state: active means that touches are swallowed.
// SetSceneTouchEnable and IsSceneTouchEnabled work on nothing else, so the mask must exist before
// touches can be turned off.
void PBase::AutoInitEventMask() {
    SceneNode* node = SceneNode::Create("Event Mask", WidgetToolsExtends::GetActiveUIRootSceneNode());
    mEventMask = node->Add<Panel>();
    mEventMask->SetDepth(kEventMaskDepth);
    WidgetToolsExtends::AddTouchBlocker(node, "Widget", 0);
}

void PBase::AutoInitDialogBox() {
    SceneNode* node = Furnish("UI/Base/NodeTemplates/DialogBox", "UI Root/Screen_BottomLeft", "DialogBox");
    if (!node) return;
    mDialogBox = node->Get<DialogBox>();
    node->SetActive(false);
    // GameManager outlasts the scene, so each new page has to hand it the box of its own
    // interface.
    GameManager::Instance().mDialogBox = mDialogBox;
}

// Builds the box for the pony selected at this moment and shares it with GameManager, whose gem
// flights end there.
void PBase::InitPlayerInfoBox() {
    GameManager& game = GameManager::Instance();
    mPlayerInfoBox = PlayerInfoBox::Generate(game.SelectPlayerKey());
    game.mPlayerInfo = mPlayerInfoBox;
}

void PBase::SetSceneTouchEnable(bool enable) {
    if (mEventMask) mEventMask->Node()->SetActive(!enable);
}

bool PBase::IsSceneTouchEnabled() const {
    // Without a mask nothing can swallow touches, so they count as enabled.
    return !mEventMask || !mEventMask->Node()->IsActiveSelf();
}

}  // namespace fw
