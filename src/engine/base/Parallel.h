#pragma once

#include <cstddef>
#include <functional>

namespace tessaroon {

/// Does `job(0)` to `job(count - 1)` on several threads, the caller's among them, and waits for
/// all. What a job throws is thrown here.
void inParallel(std::size_t count, const std::function<void(std::size_t)>& job);

}  // namespace tessaroon
