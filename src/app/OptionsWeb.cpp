#include "Options.h"

namespace tessaroon {

// The page puts the content into the browser's file system, at its root.
std::string defaultContentFolder() {
    return "/content";
}

}  // namespace tessaroon
