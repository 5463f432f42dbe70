/*
 * Pairs a catalogue gift with its click callback and declares the cell and the row that draw it.
 */
#pragma once

#include "core/images/SpriteNormalizer.h"
#include "core/records/catalogue/ProductDescription.h"
#include "platform/ui/Text.h"
#include "platform/ui/controls/VirtualList.h"

#include <functional>
#include <optional>
#include <vector>

namespace qv {

// The callback type takes this struct by reference, so its name has to be known before the struct
// itself is defined.
struct VirtualGiftRowCellData;
using VirtualGiftClick = std::function<void(const VirtualGiftRowCellData&, platform::Ref<platform::RectTransform>)>;

// A catalogue gift with its price, for a grid of gifts to buy.
struct VirtualGiftRowCellData {
    // Held by value, so a cell's copy is complete without the catalogue.
    qv::ProductDescription ProductDescription;
    VirtualGiftClick OnClick;
};

class VirtualGiftRowCellView : public platform::Component {
public:
    platform::Ref<platform::Text> ChipsPriceLabel;
    platform::Ref<SpriteNormalizer> GiftNormalizer;

    // None hides the cell.
    void SetData(const VirtualGiftRowCellData* data);
    void OnClick();

    const std::optional<VirtualGiftRowCellData>& Data() const { return _data; }

protected:
    void DeclareMethods(platform::MethodTable& methods) const override;

private:
    // Empty while the cell is hidden, and OnClick then does nothing.
    std::optional<VirtualGiftRowCellData> _data;
};

class VirtualGiftCellView : public platform::CellView {
public:
    // Its length sets how many entries a row draws, so the caller should advance `first` by the
    // same number per row.
    std::vector<platform::Ref<VirtualGiftRowCellView>> rowCellViews;

    void SetData(const std::vector<VirtualGiftRowCellData>& list, int first);
};

} // namespace qv
