#pragma once

#include <benchmark/benchmark.h>

namespace tessaroon {

/// What a commit costs on a save of a late game: a frame that changes a few keys of each store.
void measureCommits(benchmark::State& state);

}  // namespace tessaroon
