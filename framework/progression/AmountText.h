#pragma once

#include <string>

namespace Velkor::Shared {

/// An amount in the general number format: whole amounts without decimals ("10"), others with the decimals
/// they need, up to 15 significant digits, no digit grouping.
std::string AmountText(double amount);

}  // namespace Velkor::Shared
