/*
 * Keeps one selected state and lets Refresh show it through two buttons and an optional page. A
 * click on the unselected button raises OnClick and then selects the box, while a click on the
 * selected one only raises the event.
 */
#include "toolkit/widgets/CheckBox.h"

#include "core/widgets/WidgetTweens.h"
#include "engine/scene/SceneNode.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"

namespace fw {
namespace {

constexpr float kPageFadeTime = 0.3f;

void ShowPage(SceneNode* page, bool show) {
    auto* panel = page->Get<Panel>();
    const float alpha = show ? 1 : 0;
    // A fade still running the other way would work against the new one.
    Tweens::Kill(panel);
    if (!panel || panel->Alpha() == alpha) return page->SetActive(show);
    if (show) page->SetActive(true);
    Tweens::Fade(panel, alpha, kPageFadeTime).SetEase(Ease::Linear).OnComplete([=] {
        page->SetActive(show);
    });
}

}  // namespace

void CheckBox::Start() {
    SelectedButton->OnClick.Add(this, [this] { OnClickSelecteBtn(); });
    UnSelectedButton->OnClick.Add(this, [this] { OnClickUnSelecteBtn(); });
}

void CheckBox::SetIsSelected(bool selected) {
    if (std::exchange(mIsSelected, selected) == selected) return;
    if (selected && Node()->Parent()) {
        for (CheckBox* other : Node()->Parent()->GetAllInChildren<CheckBox>()) {
            // The others get false, which skips this loop in them, so the calls go no deeper.
            if (other != this) other->SetIsSelected(false);
        }
    }
    Dirty();
}

void CheckBox::OnClickUnSelecteBtn() {
    OnClick.Raise(this);
    SetIsSelected(true);
}

void CheckBox::Refresh() {
    SelectedButton->Node()->SetActive(mIsSelected);
    UnSelectedButton->Node()->SetActive(!mIsSelected);
    if (TargetPage) ShowPage(TargetPage, mIsSelected);
}

}  // namespace fw
