/*
 * Gives access to the services of the current context. A context without them raises an exception,
 * so callers can use the reference without a check.
 */
#include "core/Platform.h"

#include <stdexcept>

#include "Services.h"
#include "scene/Context.h"

namespace tessaroon {

Services& services() {
    if (auto* provided = Context::current().existing<Services>()) return *provided;
    throw std::logic_error("this context has no services: make it through a Game");
}

bool openWebPage(const std::string& address) {
    const bool opened = services().browser.open(address);
    // The address is quoted on failure, so that an empty one can be recognised in the log.
    Context::current().log.info(opened ? "Opened " + address
                                       : "No page to open at \"" + address + "\"");
    return opened;
}

}  // namespace tessaroon
