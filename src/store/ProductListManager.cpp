#include "store/ProductListManager.h"

#include "core/managers/Managers.h"
#include "core/preferences/UserPreferenceManager.h"

namespace qv {

void ProductListManager::OnInit(const ManagerArgs&) {
    constexpr float startDelay = 0.2f;
    _catalogue = Managers::Instance()->Preferences()->GetServerProductList();
    Invoke("InvokeInit", startDelay);
}

std::optional<std::vector<ChatTag>> ProductListManager::ChatTags(const std::string& type) const {
    if (!_catalogue)
        return std::nullopt;
    std::vector<ChatTag> tags;
    for (const ChatTag& tag : _catalogue->ChatTags)
        if (tag.Type == type)
            tags.push_back(tag);
    return tags;
}

void ProductListManager::SetCatalogue(const ServerProductList& catalogue) {
    _catalogue = catalogue;
    Managers::Instance()->Preferences()->SetServerProductList(catalogue);
}

} // namespace qv
