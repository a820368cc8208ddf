#include "base/Parallel.h"

namespace tessaroon {

// The browser build has one thread: the jobs are done in turn.
void inParallel(std::size_t count, const std::function<void(std::size_t)>& job) {
    for (std::size_t index = 0; index < count; ++index) job(index);
}

std::launch laterWork() {
    return std::launch::deferred;
}

}  // namespace tessaroon
