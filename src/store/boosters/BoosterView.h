/*
 * Declares the row of the boosters list and the text formatter it uses. The owner calls Initialize
 * with the data and callbacks and then SetState, as Initialize leaves the state alone.
 */
#pragma once

#include "core/records/catalogue/ProductDescription.h"
#include "core/records/profile/UsersBooster.h"
#include "platform/sprites/SpriteAtlas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <functional>
#include <optional>
#include <vector>

namespace qv {

// One row of the boosters list: a catalogue booster with one of the user's copies, or with none.
class BoosterView : public platform::Component {
public:
    // Closed is a booster the user has no copy of, opened a copy that can be installed, and
    // installed a copy sitting in a slot.
    enum class ItemState { closed = 0, opened = 1, installed = 2, unavaliable = 3 };
    using Callback = std::function<void(const ProductDescription&, const std::optional<UsersBooster>&)>;
    // The atlas name of the picture used when a codename has none.
    static constexpr const char* NoSprite = "booster_none";

    platform::Ref<platform::Text> ScreenName;
    platform::Ref<platform::Text> Description;
    platform::Ref<platform::GameObject> InstallButton;
    // Shown in the installed state; the popup's builder puts the button that uninstalls here.
    platform::Ref<platform::GameObject> InstalledLabel;
    platform::Ref<platform::GameObject> UnavailableLabel; // Optional.
    platform::Ref<platform::Image> Preview;
    platform::Ref<platform::Image> Backgound; // Optional.
    // Background for every state but installed, which takes ActiveCellBackgound.
    platform::SpritePtr CellBackgound;
    platform::SpritePtr ActiveCellBackgound;
    // Looked up by the product's codename.
    platform::SpriteAtlasPtr SpriteAtlas;

    void Initialize(const ProductDescription& product, std::optional<UsersBooster> userBooster,
                    const std::vector<std::string>& descriptionDetails, Callback install, Callback uninstall);
    void SetState(ItemState state);
    void Install();
    void Uninstall();

    ItemState State() const { return _state; }
    const std::optional<UsersBooster>& Copy() const { return _usersBooster; }

private:
    // Held by value, so the row doesn't depend on the lifetime of the catalogue entry; empty until
    // Initialize.
    std::optional<ProductDescription> _product;
    // Empty when the user has no copy of the booster.
    std::optional<UsersBooster> _usersBooster;
    Callback _install;
    Callback _uninstall;
    ItemState _state = ItemState::closed;
};

// Formats `text` with the details in place of {0}, {1} ...; as it stands without details.
std::string FormatDetails(const std::string& text, const std::vector<std::string>& details);

} // namespace qv
