/*
 * Runs the chest of dresses: one tab and page for each place, cells for the dresses, and a wheel
 * for their hue. Start builds the pages and slides the chest in, then OnMovedIn opens a page. Taps
 * on cells pass through OnCellSelected to Wear, which changes TargetPony and then refreshes cells
 * and wheel from what the pony reports. mCurLocationDressUp is shared by all of this: it decides
 * which page is refreshed and which dress the wheel colours.
 */
#include "ponies/dress_up/P004DressChest.h"

#include "core/components/Tags.h"
#include "core/progress/GameManager.h"
#include "core/sound/Common.h"
#include "core/utils/Nodes.h"
#include "core/widgets/WidgetToolsExtends.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ScrollView.h"
#include "ponies/dress_up/HueWheel.h"
#include "ponies/dress_up/P004DressItem.h"
#include "ponies/dress_up/P004Pony.h"
#include "tables/DressupTemplate.h"
#include "toolkit/widgets/CheckBox.h"

namespace fw {
namespace {

using State = P004DressItem::State;

const Vector3 kOffScreen{500, 0, 0};
constexpr float kMoveInDelay = 0.6f;
constexpr float kMoveInSeconds = 0.3f;

const Vector3 kFirstCell{-52, 20, 0};
// Cells run downwards: the first has y 20, the second -140, the third -300.
const Vector3 kCellStep{0, -160, 0};

/// Spring strengths: of the hint that there is more to scroll to, and of the way to a new dress.
constexpr float kHintStrength = 3;
constexpr float kSeekStrength = 2;

constexpr int kLevelTooLowText = 1097;
constexpr float kMessageSeconds = 3;

// Cell 3 of 12 gives 0.25. The count must not be zero, which holds for a Spot because it names an
// existing cell.
float ShareOf(std::size_t index, std::size_t count) {
    return static_cast<float>(index) / static_cast<float>(count);
}

}  // namespace

P004DressChest* P004DressChest::Generate() {
    SceneNode* node = ToolUtils::InstantiateNodeTemplate("UI/Game/NodeTemplates/P004/DressChest",
                                                         SceneNode::Find("Screen_BottomRight"), true);
    if (!node) return nullptr;
    // Waits off screen until Start moves it to zero, after a delay of 0.6 s.
    node->SetLocalPosition(kOffScreen);
    return node->Add<P004DressChest>();
}

int P004DressChest::GetHueIndex(int rotateZ) {
    return HueWheel::SectorOf(rotateZ);
}

// Needs TargetPony, since each page asks for the worn dress while it is built.
void P004DressChest::Start() {
    mTypesScrollView = ToolUtils::FindComponent<ScrollView>(Node(), "Types");
    for (SceneNode* child : mTypesScrollView->Node()->Children()) {
        if (auto* tab = child->Get<CheckBox>()) AddPage(*tab);
    }

    mWheel = Node()->Add<HueWheel>();
    // A new hue counts as a dress change for listeners, just like a new dress.
    mWheel->OnHueChanged.Add(this, [this](int slot) {
        TargetPony->SetDressHueIndex(mCurLocationDressUp, slot);
        OnDressDone.Raise();
    });

    Tweens::MoveLocal(Node(), kZero, kMoveInSeconds)
        .SetEase(Ease::OutSine)
        .SetDelay(kMoveInDelay)
        .OnComplete([this, newDress = FirstNewDress()] { OnMovedIn(newDress); });
    CallEvery("RefreshCurDressesList", 1, 1, [this] { RefreshCurDressesList(); });
}

void P004DressChest::AddPage(CheckBox& tab) {
    // Keeps the index rather than a reference, because adding more pages may move those already in
    // mPages.
    tab.OnClick.Add(this, [this, index = mPages.size()](CheckBox*) { OnClickTab(mPages[index]); });
    Page& page = mPages.emplace_back(
        Page{static_cast<LocationDressUp>(tab.Tag), &tab, tab.TargetPage->Get<ScrollView>()});
    for (const DressupTemplate& row : DressupTemplate::Dic()) {
        if (row.Type != page.Place) continue;
        // Counts the cells made so far, so a row whose cell could not be made leaves no gap in the
        // column.
        const Vector3 place = kFirstCell + kCellStep * static_cast<float>(page.Cells.size());
        if (auto* cell =
                P004DressItem::Generate(row.key, tab.TargetPage, place,
                                        [this](P004DressItem* selected) { OnCellSelected(*selected); })) {
            page.Cells.emplace_back(cell);
        }
    }
    // Gives the cells their first states, which FirstNewDress reads.
    ResetDressesState(page);
    page.View->Press(false);
    page.View->GetPanel()->SetAlpha(0);
    tab.TargetPage->SetActive(false);
}

// Goes through the pages in tab order and each page from the top, so the first match is the one
// nearest the start.
std::optional<P004DressChest::Spot> P004DressChest::FirstNewDress() const {
    for (std::size_t page = 0; page < mPages.size(); ++page) {
        for (std::size_t cell = 0; cell < mPages[page].Cells.size(); ++cell) {
            if (mPages[page].Cells[cell]->CurState() == State::New) return Spot{page, cell};
        }
    }
    return std::nullopt;
}

void P004DressChest::OnMovedIn(std::optional<Spot> newDress) {
    // With nothing new to show, the row of tabs just hints that it can be scrolled.
    if (!newDress) {
        InitDressType();
        return WidgetToolsExtends::ScrollViewAutoScroll(mTypesScrollView, kHintStrength, 0);
    }
    const Page& page = mPages[newDress->Page];
    mCurLocationDressUp = page.Place;
    page.Tab->SetIsSelected(true);
    // Marks the hint as given: this page scrolls to its new dress instead, so a later click on the
    // tab won't make it hint.
    page.Tab->Node()->GetOrAdd<NodeTag>();
    page.View->Node()->SetActive(true);
    WidgetToolsExtends::MoveScrollView(page.View, ShareOf(newDress->Cell, page.Cells.size()), kSeekStrength);
    WidgetToolsExtends::MoveScrollView(mTypesScrollView, ShareOf(newDress->Page, mPages.size()),
                                       kSeekStrength);
    RefreshColorBox();
}

void P004DressChest::SetCurDressUpLocation(LocationDressUp location) {
    const auto page = std::ranges::find(mPages, location, &Page::Place);
    if (page == mPages.end()) return;
    // The click comes before the selection, because OnClickTab gives the hint just for a tab that
    // isn't selected yet.
    OnClickTab(*page);
    page->Tab->SetIsSelected(true);
}

void P004DressChest::OnClickTab(const Page& page) {
    Common::PlaySoundEffect("Common:button");
    // A click on the open tab still sounds, but changes nothing.
    if (page.Place == mCurLocationDressUp) return;
    // The tag marks a tab whose page has given its hint.
    if (!page.Tab->IsSelected() && !page.Tab->Node()->Get<NodeTag>()) {
        page.View->Node()->SetActive(true);
        WidgetToolsExtends::ScrollViewAutoScroll(page.View, kHintStrength, 0);
        page.Tab->Node()->Add<NodeTag>();
    }
    // Set ahead of RefreshColorBox, which looks up the worn dress by this place.
    mCurLocationDressUp = page.Place;
    ResetDressesState(page);
    RefreshColorBox();
}

void P004DressChest::OnCellSelected(const P004DressItem& cell) {
    // A page that is fading out can still be touched; its dresses belong to another place.
    if (!mCanDressUp || cell.Template->Type != mCurLocationDressUp) return;
    // A dress above the pony's level brings a message instead of a change, yet it starts the same
    // pause as a real one.
    if (cell.CurState() == State::LevelLimit) {
        GameManager::Instance().ShowDialog(kLevelTooLowText, kMessageSeconds);
    } else {
        // A tap on the worn dress takes it off: null makes Wear fall back to the default dress.
        Wear(cell.CurState() == State::Selected ? nullptr : &cell);
    }
    // Blocks further taps on cells for DressupMinInterval seconds.
    mCanDressUp = false;
    CallAfter("ResetCanDressUp", DressupMinInterval, [this] { mCanDressUp = true; });
}

void P004DressChest::Wear(const P004DressItem* cell) {
    // Comes before both refreshes, because they read the pony's dress and not the cell.
    TargetPony->PutonDress(mCurLocationDressUp, cell ? cell->Key() : Player::kDefaultDress);
    RefreshCurDressesList();
    RefreshColorBox();
    // The effect needs both a name and a point on the pony; taking a dress off shows none.
    if (cell && !cell->Template->EffectName.empty() && !cell->Template->EffectPoint.empty()) {
        Common::ShowParticles(cell->Template->EffectName,
                              TargetPony->Node()->FindDescendant(cell->Template->EffectPoint), -1);
    }
    OnDressDone.Raise();
    Common::PlaySoundEffect("Common:LevelUp");
}

void P004DressChest::RefreshCurDressesList() {
    const auto page = std::ranges::find(mPages, mCurLocationDressUp, &Page::Place);
    // Does nothing when no page belongs to the current place.
    if (page != mPages.end()) ResetDressesState(*page);
}

void P004DressChest::ResetDressesState(const Page& page) const {
    const int worn = TargetPony->QueryDress(page.Place);
    for (P004DressItem* cell : page.Cells) {
        cell->SetCurState(cell->StateWith(worn));
        // A dress stops being new once it is worn, including one the pony had on when the chest
        // was built.
        if (cell->CurState() == State::Selected)
            GameManager::Instance().SetIsNewDress(cell->Template->key, false);
    }
}

void P004DressChest::RefreshColorBox() {
    const DressupTemplate* worn = DressupTemplate::Tem(TargetPony->QueryDress(mCurLocationDressUp));
    if (worn && worn->IsNeedShowColorBox) {
        // The hue index serves directly as the wheel's slot, just as OnHueChanged hands the slot
        // back as a hue index.
        mWheel->Show(TargetPony->QueryDressHueIndex(mCurLocationDressUp));
    } else {
        // Reached for a dress that takes no colour and for a key without a row in the table.
        mWheel->Hide();
    }
}

}  // namespace fw
