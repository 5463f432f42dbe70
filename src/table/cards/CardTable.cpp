/*
 * Finds the active table by a cast; null if it is no CardTable.
 */
#include "table/cards/CardTable.h"

#include "core/services/ActiveTable.h"

namespace qv {

CardTable* CardTable::Current() {
    return dynamic_cast<CardTable*>(ActiveTable::Current.Get());
}

} // namespace qv
