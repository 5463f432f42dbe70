/*
 * Passes the picked flag's code to the list that holds it.
 */
#include "accounts/welcome/ChooseCountyItem.h"

#include "accounts/welcome/ChooseCountry.h"

namespace qv {

void ChooseCountyItem::SetCountry() {
    if (ChooseCountry)
        ChooseCountry->SetCountry(CountryCode);
}

} // namespace qv
