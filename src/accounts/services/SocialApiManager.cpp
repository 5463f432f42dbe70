/*
 * Creates the API object on the first request, from start-up or an earlier caller.
 */
#include "accounts/services/SocialApiManager.h"

namespace qv {

SocialApi& SocialApiManager::Api() {
    if (!_api)
        _api = std::make_unique<SocialApi>();
    return *_api;
}

void SocialApiManager::OnInit(const ManagerArgs&) {
    Api().Init();
}

} // namespace qv
