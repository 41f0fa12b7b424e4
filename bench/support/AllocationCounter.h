#pragma once

#include <cstdint>

namespace Bench {

/// Heap allocations made by this program so far (every benchmark program counts them through a replaced
/// global operator new), to report allocations per iteration as a counter.
std::uint64_t AllocationCount();

}  // namespace Bench
