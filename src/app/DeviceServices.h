#pragma once

#include "app/CommandLine.h"

namespace qv {

// For every run, once the data folder is installed: the native services that need nothing but files.
void InstallDeviceServices(const CommandLine& line);

// For a run in real time, once the window is open: the network, and the services that reach the desktop.
void InstallDesktopServices();

} // namespace qv
