#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <future>

namespace tessaroon {

/// Does `job(0)` to `job(count - 1)` on several threads, the caller's among them, and waits for
/// all. What a job throws is thrown here.
void inParallel(std::size_t count, const std::function<void(std::size_t)>& job);

/// How work that is wanted later is started with std::async: on a thread of its own where there
/// are threads, and otherwise when it is first asked for, so that such work is spread over frames.
std::launch laterWork();

/// Whether work that laterWork() started can be taken now without waiting for another thread.
template <class Result>
bool isReady(const std::future<Result>& work) {
    return work.wait_for(std::chrono::seconds{0}) != std::future_status::timeout;
}

}  // namespace tessaroon
