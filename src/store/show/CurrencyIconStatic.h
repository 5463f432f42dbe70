#pragma once

#include "store/show/CurrencyIconsStorage.h"

namespace qv {

// Puts one currency icon of the storage on an image when it starts and when asked.
class CurrencyIconStatic : public platform::Component {
public:
    platform::Ref<CurrencyIconsStorage> Storage;
    platform::Ref<platform::Image> Icon;
    float Scale = 1;
    qv::VirtualCurrency VirtualCurrency = qv::VirtualCurrency::chips;
    qv::VirtualCurrencyIconType VirtualCurrencyIconType = qv::VirtualCurrencyIconType::original;

    void SetIcon() {
        if (Storage)
            Storage->SetIcon(Icon.Get(), VirtualCurrency, VirtualCurrencyIconType, Scale);
    }

protected:
    void Start() override { SetIcon(); }
};

} // namespace qv
