#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "tables/LocationDressUp.h"

namespace fw {

class CheckBox;
class HueWheel;
class P004DressItem;
class P004Pony;
class ScrollView;

/// The panel of the dress-up game: a tab and a scrolling page of dresses for each place, and the hue wheel.
///
/// The direct children of its template's scroll view "Types" are the tabs: CheckBoxes whose Tag is a place
/// and whose TargetPage has a Panel and a ScrollView. For the wheel's nodes see HueWheel.
class P004DressChest : public Component {
public:
    /// Under "Screen_BottomRight", off the screen at first; null when the template is missing.
    static P004DressChest* Generate();

    Handle<P004Pony> TargetPony;
    /// Seconds after a selection in which further ones are ignored.
    float DressupMinInterval = 0.3f;
    /// After every change of a dress or of its hue.
    Event<void()> OnDressDone;

    /// As a click on that place's tab.
    void SetCurDressUpLocation(LocationDressUp location);
    void InitDressType() { SetCurDressUpLocation(LocationDressUp::Clothes); }
    void RefreshCurDressesList();
    static int GetHueIndex(int rotateZ);

private:
    struct Page {
        LocationDressUp Place = LocationDressUp::Count;
        Handle<CheckBox> Tab;
        Handle<ScrollView> View;
        std::vector<Handle<P004DressItem>> Cells;
    };

    /// The page and the cell, each by its position.
    struct Spot {
        std::size_t Page = 0;
        std::size_t Cell = 0;
    };

    void Start() override;

    void AddPage(CheckBox& tab);
    std::optional<Spot> FirstNewDress() const;
    void OnMovedIn(std::optional<Spot> newDress);
    void OnClickTab(const Page& page);
    void OnCellSelected(const P004DressItem& cell);
    void Wear(const P004DressItem* cell);
    void ResetDressesState(const Page& page) const;
    void RefreshColorBox();

    std::vector<Page> mPages;
    /// Count until the panel has moved in.
    LocationDressUp mCurLocationDressUp = LocationDressUp::Count;
    Handle<ScrollView> mTypesScrollView;
    Handle<HueWheel> mWheel;
    bool mCanDressUp = true;
};

}  // namespace fw
