/*
 * Looks up a product's name under a prefixed term: a gift with the codename `rose` is translated
 * from "VirtualGifts/rose".
 */
#include "core/services/ChatCatalogue.h"

#include "platform/text/Localization.h"

namespace qv {

std::string ChatCatalogue::GetChatNameLocalized(const ProductDescription& product) {
    return platform::Translate("Chat/" + product.Codename);
}

std::string ChatCatalogue::GetVirtualGiftsNameLocalized(const ProductDescription& product) {
    return platform::Translate("VirtualGifts/" + product.Codename);
}

} // namespace qv
