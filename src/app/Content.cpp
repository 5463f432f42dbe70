#include "app/Content.h"

#include "app/RegisterManagers.h"

namespace qv {

void RegisterContent() {
    RegisterManagers();
}

} // namespace qv
