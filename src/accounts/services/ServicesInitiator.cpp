#include "accounts/services/ServicesInitiator.h"

namespace qv {

void ServicesInitiator::OnInit(const ManagerArgs& args) {
    _args = dynamic_cast<const ServicesArgs&>(args);
}

} // namespace qv
