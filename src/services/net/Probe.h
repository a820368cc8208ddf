#pragma once

#include <string>

#include "net/Http.h"

namespace tessaroon {

/// Finds out whether the device is online. Answers the first 80 characters of the page, filled up
/// with NULs, or "" if it is offline. An empty address is always online.
std::string probe(const std::string& address,
                  std::chrono::milliseconds patience = HttpLimits().time);

}  // namespace tessaroon
