/*
 * Holds the data and views for showing received gifts in rows, together with the arguments of the
 * detail popup. A cell's data joins the catalogue entry, the received gift and the click callback,
 * so a click can carry the whole of it into the popup without another lookup.
 */
#pragma once

#include "backend/records/UserVirtualGiftsDTO.h"
#include "core/images/SpriteNormalizer.h"
#include "core/popups/PopupArgs.h"
#include "core/records/catalogue/ProductDescription.h"
#include "platform/ui/Text.h"
#include "platform/ui/controls/VirtualList.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace qv {

// Declared ahead because the callback type names the struct, and the struct in turn holds such a
// callback.
struct UserVirtualGiftRowCellData;
using UserVirtualGiftClick = std::function<void(const UserVirtualGiftRowCellData&, platform::Ref<platform::RectTransform>)>;

struct UserVirtualGiftRowCellData {
    qv::ProductDescription ProductDescription;
    // Optional, so code that needs the count, the id or the sender must test it first.
    std::optional<qv::UserVirtualGift> UserVirtualGift;
    UserVirtualGiftClick OnClick;
};
using UserVirtualGiftCells = std::shared_ptr<std::vector<UserVirtualGiftRowCellData>>;

struct UserVirtualGiftArgs : PopupArgs {
    UserVirtualGiftArgs(UserVirtualGiftRowCellData data, platform::Ref<platform::RectTransform> sourceRect,
                        std::function<void(const UserVirtualGiftArgs&)> callback)
        : Data(std::move(data)), SourceRect(std::move(sourceRect)), Callback(std::move(callback)) {}

    // A full copy of the cell's data, so the popup can outlast the cell and the list it was opened
    // from.
    UserVirtualGiftRowCellData Data;
    platform::Ref<platform::RectTransform> SourceRect;
    std::function<void(const UserVirtualGiftArgs&)> Callback;
};

// The picture of a gift from its pack; none when the packs are not loaded or lack it.
platform::SpritePtr GiftSprite(const ProductDescription& gift);

// One received gift: its picture and count.
class UserVirtualGiftRowCellView : public platform::Component {
public:
    platform::Ref<platform::Text> CountLabel;
    platform::Ref<SpriteNormalizer> GiftNormalizer;
    // Drawn when GiftSprite finds no picture.
    platform::SpritePtr Placeholder;

    // None hides the cell.
    void SetData(const UserVirtualGiftRowCellData* data);
    void OnClick();

    const std::optional<UserVirtualGiftRowCellData>& Data() const { return _data; }

protected:
    void DeclareMethods(platform::MethodTable& methods) const override;

private:
    std::optional<UserVirtualGiftRowCellData> _data;
};

// One row of the full list of gifts.
class UserVirtualGiftCellView : public platform::CellView {
public:
    // Should hold as many views as the list puts in a row. With a step of three and two views, the
    // third gift of a row would not be drawn.
    std::vector<platform::Ref<UserVirtualGiftRowCellView>> rowCellViews;

    void SetData(const std::vector<UserVirtualGiftRowCellData>& list, int first);
};

} // namespace qv
