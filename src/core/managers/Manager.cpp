/*
 * Initialises a manager once; the flag is set before `OnInit`, so a nested `Init` returns at once.
 */
#include "core/managers/Manager.h"

#include "platform/base/Log.h"

#include <utility>

namespace qv {

void Manager::Init(const ManagerArgs& args) {
    if (std::exchange(_initialized, true))
        return;
    if (!_startLine.empty())
        platform::Log::Info(_startLine);
    OnInit(args);
}

} // namespace qv
