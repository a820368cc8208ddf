/*
 * Throws the logic_error for going through an empty handle, naming the pointer type, or just
 * "handle" if demangling fails.
 */
#include "scene/Handle.h"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace tessaroon {

void throwEmptyHandle(const std::type_info& pointerType) {
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(pointerType.name(), nullptr, nullptr, nullptr), std::free);
    throw std::logic_error(std::string("used an empty ") + (name ? name.get() : "handle"));
}

}  // namespace tessaroon
