#pragma once

#include "core/images/SpriteNormalizer.h"
#include "core/records/catalogue/ChatTag.h"
#include "core/records/catalogue/ProductDescription.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "platform/ui/controls/VirtualList.h"
#include "table/services/TablePacks.h"

#include <functional>
#include <memory>
#include <vector>

namespace qv {

// One item of a smile or gift grid.
struct ChatRowCellData {
    int Index = 0;
    qv::ProductDescription ProductDescription;
    std::function<void(const ChatRowCellData&)> Callback;
    bool IsHidden = false;
    bool IsFavorite = false;
    bool IsSelected = false;
};
using ChatSmileRowCellData = ChatRowCellData;
using ChatGiftRowCellData = ChatRowCellData;
using ChatRowCells = std::shared_ptr<std::vector<ChatRowCellData>>;

// One cell of a grid row: the item's picture, or a placeholder that takes no clicks.
class ChatRowCellView : public platform::Component {
public:
    platform::Ref<platform::GameObject> Container;
    platform::Ref<SpriteNormalizer> Smile;
    platform::SpritePtr Placeholder;
    platform::Ref<platform::Image> Background;
    platform::SpritePtr NormalBG, FavoritesBG, SelectedBG;
    platform::Ref<platform::Text> PriceText;
    platform::Ref<TablePacks> Packs;
    ChatPackKind Kind = ChatPackKind::Smiles;

    // None hides the cell.
    void SetData(const ChatRowCellData* record);
    void OnClick();

    bool HasSprite() const { return *_hasSprite; }
    // The item shown; none while the cell is hidden.
    const ChatRowCellData* Data() const { return *_data ? &**_data : nullptr; }

private:
    platform::Transient<std::optional<ChatRowCellData>> _data;
    platform::Transient<bool> _hasSprite;
};
class ChatSmileRowCellView : public ChatRowCellView {};
class ChatGiftRowCellView : public ChatRowCellView {};

// One row of a grid.
class ChatCellView : public platform::CellView {
public:
    std::vector<platform::Ref<ChatRowCellView>> rowCellViews; // Left to right.

    void SetData(const ChatRowCells& list, int startingIndex);
    void RefreshCellView() override;

private:
    platform::Transient<ChatRowCells> _data;
    platform::Transient<int> _startingIndex;
};
class ChatSmileCellView : public ChatCellView {};
class ChatGiftCellView : public ChatCellView {};

// The grid of a smile or gift picker, through a virtual list of rows.
class ChatItemsScroller : public platform::Component, public platform::ListDataSource {
public:
    using Clicked = std::function<void(const ChatRowCellData&)>;

    float CellViewSize = 128;
    int NumberOfCellsPerRow = 8;
    platform::Ref<platform::VirtualList> Scroller;
    platform::Ref<ChatCellView> CellViewTemplate;
    platform::Ref<TablePacks> Packs;
    ChatPackKind Kind = ChatPackKind::Smiles;

    void Init(Clicked callback) { *_callback = std::move(callback); }
    void SetCallback(Clicked callback) { *_callback = std::move(callback); }
    // A tag with no codename lists nothing; none lists the recent items.
    void UpdateList(const ChatTag* chatTag);
    // None for an empty list.
    const ChatRowCellData* SelectedData() const;
    void Select(int newSelectedIndex);
    void OnClick(const ChatRowCellData& record);

    const std::vector<ChatRowCellData>& Records() const;

    int GetNumberOfCells(platform::VirtualList& list) override;
    float GetCellViewSize(platform::VirtualList&, int) override { return CellViewSize; }
    platform::CellView& GetCellView(platform::VirtualList& list, int dataIndex, int cellIndex) override;

protected:
    // Registers with its list as soon as it is made, so that no later start replaces a filling.
    void Awake() override;

private:
    const std::vector<ProductDescription>* Items() const;
    std::string TagType() const;
    void Reload(std::vector<ProductDescription> items);

    platform::Transient<Clicked> _callback;
    platform::Transient<ChatRowCells> _data;
    platform::Transient<int> _currentSelectedIndex;
};
class ChatSmilesScroller : public ChatItemsScroller {};
class ChatGiftsScroller : public ChatItemsScroller {
public:
    ChatGiftsScroller() { Kind = ChatPackKind::Gifts; }
};

} // namespace qv
