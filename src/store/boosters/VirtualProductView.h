/*
 * Declares a product row whose widgets are wired from outside and whose Install, Buy and Uninstall
 * pass the stored product to the matching callback.
 */
#pragma once

#include "core/settings/VirtualProduct.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <functional>
#include <vector>

namespace qv {

// A row of the boosters' layout for a product of the build settings; nothing places one yet.
class VirtualProductView : public platform::Component {
public:
    // Being unavailable has no enumerator: SetState shows it for a value that is none of these.
    enum class ItemState { closed = 0, opened = 1, installed = 2 };
    using Callback = std::function<void(const VirtualProduct&)>;

    platform::Ref<platform::Text> ScreenName;
    platform::Ref<platform::Text> Description;
    platform::Ref<platform::GameObject> InstallButton;
    platform::Ref<platform::GameObject> InstalledLabel;
    platform::Ref<platform::GameObject> UnavailableLabel; // Optional.
    platform::Ref<platform::GameObject> BuyButton;
    platform::Ref<platform::GameObject> PriceLabel;
    platform::Ref<platform::Image> Preview;   // Optional.
    platform::Ref<platform::Image> Backgound; // Optional.
    // The cell's picture for every state but installed, which takes ActiveCellBackgound.
    platform::SpritePtr CellBackgound;
    platform::SpritePtr ActiveCellBackgound;

    void Initialize(const VirtualProduct& product, const std::vector<std::string>& descriptionDetails, Callback install,
                    Callback buy, Callback uninstall);
    void SetState(ItemState state);
    // Before Initialize, or when it was given an empty callback, these calls do nothing.
    void Install() { Call(_install); }
    void Buy() { Call(_buy); }
    void Uninstall() { Call(_uninstall); }

private:
    void Call(const Callback& callback) const {
        if (callback)
            callback(_product);
    }

    // Held by value, so the row does not depend on the lifetime of the object given to Initialize.
    VirtualProduct _product;
    Callback _install;
    Callback _buy;
    Callback _uninstall;
};

} // namespace qv
