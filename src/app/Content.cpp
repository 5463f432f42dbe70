#include "app/Content.h"

namespace qv {

void RegisterContent() {}

} // namespace qv
