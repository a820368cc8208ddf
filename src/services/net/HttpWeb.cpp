#include "net/Http.h"

namespace tessaroon {

// A page may only ask its own site or those that allow it, and a blocking request would hold up
// the browser: the browser build sends none, as if no answer came.
HttpResponse httpGet(const std::string& /*address*/, const HttpLimits& /*limits*/) {
    return {};
}

}  // namespace tessaroon
