/*
 * Turns catalogue products into rows of clickable cells. UpdateList gathers the items of a tag or
 * the recent ones, and Reload wraps them in records and tells the virtual list to start again. The
 * list then asks GetCellView for rows, which share the record list and find their cells by a
 * starting index. A click goes from the cell through its record's callback to the scroller, and
 * from there to the callback set on the scroller.
 */
#include "gameend/chat/ChatItemsGrid.h"

#include "gameend/chat/ChatServices.h"

#include <algorithm>

namespace qv {

using namespace platform;

void ChatRowCellView::SetData(const ChatRowCellData* record) {
    GetGameObject().SetActive(record != nullptr);
    if (!record) {
        _data = std::nullopt;
        return;
    }
    // The cell keeps its own copy, so it doesn't depend on the list living on. A later change to
    // the record shows only after another SetData.
    _data = *record;
    chat::SetActive(Container, !record->IsHidden);
    if (record->IsHidden)
        return;
    // Selection wins over favourite when a record has both flags.
    if (Background)
        Background->SetSprite(record->IsSelected ? SelectedBG : record->IsFavorite ? FavoritesBG : NormalBG);
    if (PriceText) {
        const bool priced = record->ProductDescription.PriceChips > 0;
        PriceText->GetGameObject().SetActive(priced);
        if (priced)
            PriceText->SetText(std::to_string(record->ProductDescription.PriceChips));
    }
    const SpritePtr picture = chat::ItemSprite(Packs.Get(), Kind, record->ProductDescription);
    // Taken from the looked-up picture, before the placeholder steps in, because OnClick relies on
    // it to ignore cells that show only the placeholder.
    _hasSprite = picture != nullptr;
    if (Smile)
        Smile->SpriteNormalize(picture ? picture : Placeholder);
}

void ChatRowCellView::OnClick() {
    if (*_hasSprite && *_data && (*_data)->Callback)
        (*_data)->Callback(**_data);
}

void ChatCellView::SetData(const ChatRowCells& list, int startingIndex) {
    _data = list;
    _startingIndex = startingIndex;
    for (std::size_t i = 0; i < rowCellViews.size(); ++i) {
        if (!rowCellViews[i])
            continue;
        // With 10 records and a starting index of 8, the first two cells get records 8 and 9, and
        // the others get null and hide.
        const std::size_t index = static_cast<std::size_t>(startingIndex) + i;
        rowCellViews[i]->SetData(list && index < list->size() ? &(*list)[index] : nullptr);
    }
}

// Reads the records again through the shared list, which is how a changed selection reaches the
// copies in the cells.
void ChatCellView::RefreshCellView() {
    SetData(*_data, *_startingIndex);
}

void ChatItemsScroller::Awake() {
    _data = std::make_shared<std::vector<ChatRowCellData>>();
    if (Scroller)
        Scroller->SetDataSource(this);
}

const std::vector<ProductDescription>* ChatItemsScroller::Items() const {
    const ChatCatalogue* catalogue = chat::Catalogue();
    if (!catalogue)
        return nullptr;
    return Kind == ChatPackKind::Smiles ? catalogue->ChatSmiles() : catalogue->VirtualGifts();
}

std::string ChatItemsScroller::TagType() const {
    return Kind == ChatPackKind::Smiles ? ChatTag::Smiles : ChatTag::VirtualGifts;
}

void ChatItemsScroller::UpdateList(const ChatTag* chatTag) {
    const std::vector<ProductDescription>* items = Items();
    std::vector<ProductDescription> taken;
    // Without Packs no item passes, so the grid comes out empty.
    const auto available = [&](const ProductDescription& item) {
        return !item.Hidden && !item.Deleted && Packs && Packs->CheckDlcPack(Kind, item.DlcPackId);
    };
    if (items && chatTag) {
        if (!chatTag->Codename.empty())
            for (const ProductDescription& item : *items)
                if (item.HasTag(chatTag->Codename) && available(item))
                    taken.push_back(item);
        // Lower priority values come first. The sort isn't stable, so items of equal priority have
        // no guaranteed order.
        std::sort(taken.begin(), taken.end(),
                  [](const ProductDescription& a, const ProductDescription& b) { return a.Priority < b.Priority; });
    } else if (items) {
        // Recent items keep the order in which RecentOf gives them and aren't sorted by priority.
        // A codename that the catalogue doesn't have is left out.
        for (const std::string& codename : chat::RecentOf(TagType())) {
            // Testing the flags inside the search lets it pass over a hidden or deleted entry and
            // find a later one with the same codename.
            const auto found = std::find_if(items->begin(), items->end(), [&](const ProductDescription& item) {
                return item.Codename == codename && !item.Hidden && !item.Deleted;
            });
            if (found != items->end() && available(*found))
                taken.push_back(*found);
        }
    }
    Reload(std::move(taken));
}

void ChatItemsScroller::Reload(std::vector<ProductDescription> items) {
    auto records = std::make_shared<std::vector<ChatRowCellData>>();
    for (std::size_t i = 0; i < items.size(); ++i)
        records->push_back({.Index = static_cast<int>(i),
                            .ProductDescription = std::move(items[i]),
                            .Callback = [self = Ref<ChatItemsScroller>(this)](const ChatRowCellData& record) {
                                if (self)
                                    self->OnClick(record);
                            }});
    // A new list replaces the old one instead of changing it, so rows that still hold the old one
    // keep valid records until they are filled again.
    _data = records;
    // Index 0 makes the first item the one SelectedData returns, though no record has its
    // IsSelected flag set yet.
    _currentSelectedIndex = 0;
    if (Scroller)
        Scroller->ReloadData(0);
}

const std::vector<ChatRowCellData>& ChatItemsScroller::Records() const {
    // Static, so that the returned reference stays valid when there is no list.
    static const std::vector<ChatRowCellData> none;
    return *_data ? **_data : none;
}

const ChatRowCellData* ChatItemsScroller::SelectedData() const {
    const auto& records = Records();
    const int index = *_currentSelectedIndex;
    return index >= 0 && index < static_cast<int>(records.size()) ? &records[index] : nullptr;
}

// Changes only the index and the flags; rows already on screen show it once they are refreshed.
void ChatItemsScroller::Select(int newSelectedIndex) {
    if (!*_data)
        return;
    auto& records = **_data;
    const auto inside = [&](int index) { return index >= 0 && index < static_cast<int>(records.size()); };
    if (records.empty() || !inside(newSelectedIndex)) {
        _currentSelectedIndex = 0;
        return;
    }
    // The old flag is cleared before the new one is set, so selecting the same index again leaves
    // it selected.
    if (inside(*_currentSelectedIndex))
        records[*_currentSelectedIndex].IsSelected = false;
    _currentSelectedIndex = newSelectedIndex;
    records[newSelectedIndex].IsSelected = true;
}

void ChatItemsScroller::OnClick(const ChatRowCellData& record) {
    if (*_callback)
        (*_callback)(record);
}

int ChatItemsScroller::GetNumberOfCells(VirtualList&) {
    const int perRow = std::max(1, NumberOfCellsPerRow);
    // Rounds up, so that a partly filled row counts: with 8 per row, 17 records give 24 / 8 = 3
    // rows, 16 give 2 and none give 0. The minimum of 1 above prevents a division by zero.
    return (static_cast<int>(Records().size()) + perRow - 1) / perRow;
}

CellView& ChatItemsScroller::GetCellView(VirtualList& list, int dataIndex, int) {
    ChatCellView& row = list.GetCellView(*CellViewTemplate);
    // With 8 per row, row 2 starts at record 16 and is named "Cell 16 to 23", even if the records
    // end earlier.
    const int first = dataIndex * NumberOfCellsPerRow;
    row.GetGameObject().SetName("Cell " + std::to_string(first) + " to " +
                                std::to_string(first + NumberOfCellsPerRow - 1));
    row.SetData(*_data, first);
    return row;
}

} // namespace qv
