#pragma once

#include <cstdint>

namespace Bench {

/// Heap allocations made by this program so far, to report allocations per iteration as a counter. Every
/// benchmark program counts them through a replaced global operator new and Bullet's allocation hooks, so the
/// physics library's own blocks count too.
std::uint64_t AllocationCount();

}  // namespace Bench
