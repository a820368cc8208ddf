#pragma once

#include <future>

namespace tessaroon {

/// How the save's own tasks are started with std::async: on a thread of their own where there are
/// threads, and otherwise when they are waited for.
std::launch background();

}  // namespace tessaroon
