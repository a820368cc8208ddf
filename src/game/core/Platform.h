#pragma once

#include <string>

namespace tessaroon {

class Services;

/// The services of the current context.
Services& services();

/// Opens an address of the settings in the device's browser. False if nothing was opened.
bool openWebPage(const std::string& address);

}  // namespace tessaroon
