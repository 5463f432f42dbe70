/*
 * Declares the controller that ties the booster rows, slot tabs and profile view to the user's
 * boosters on the server. The screen's builder fills the public references, and the update methods
 * take one server answer and redraw from it.
 */
#pragma once

#include "backend/records/UserBoostersDTO.h"
#include "core/selection/tabs/TabSwitcher.h"
#include "platform/ui/controls/ScrollView.h"
#include "store/boosters/BoosterView.h"

#include <optional>
#include <vector>

namespace qv {

class OtherUserProfileView;

// The boosters popup: a tab per slot over the list of every booster with the user's copies.
class BoostersControl : public platform::Component {
public:
    // How long the list stays hidden after a tab click.
    static constexpr float ListDelay = 0.1f;

    platform::Ref<platform::GameObject> ListContent;
    platform::Ref<platform::ScrollView> ListScrollRect;
    // Filled from the front; the number of views limits how many rows can be shown.
    std::vector<platform::Ref<BoosterView>> BoosterViews;
    // The entry at index i stands for slot i + 1, and TabsIcons must keep the same order.
    std::vector<platform::Ref<TabSwitcher>> Switchers;
    std::vector<platform::Ref<platform::Image>> TabsIcons;
    // The tab icon of a slot with no booster in it.
    platform::SpritePtr AddSprite;
    platform::SpriteAtlasPtr BoostersAtlas;
    platform::Ref<OtherUserProfileView> MainUserProfileView; // Optional.

    void UpdatePopupState();
    void Install(const ProductDescription& booster, const std::optional<UsersBooster>& usersBooster);
    void Uninstall(const ProductDescription& booster, const std::optional<UsersBooster>& usersBooster);
    int CurrentSlot() const;
    void SwitchTab();
    void EnableListContent();
    void UpdateListState(const UserBoostersDTO& userBoosters);
    void UpdateTabsState(const UserBoostersDTO& userBoosters);

    bool ProfileChanged() const { return _updateProfile; }
    // An install or uninstall is on its way.
    bool Busy() const { return _busy; }

protected:
    void DeclareMethods(platform::MethodTable& methods) const override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // Shared by Install and Uninstall; ignored while a request is on its way.
    void Send(int slot, const std::string& copyId);

    std::optional<UserBoostersDTO> _usersBoosters;
    // Set by a successful install or uninstall, cleared on enabling and read on disabling.
    bool _updateProfile = false;
    bool _busy = false;
};

} // namespace qv
