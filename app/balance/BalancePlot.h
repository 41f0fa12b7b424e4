#pragma once

#include <filesystem>
#include <string>

#include "app/balance/BalanceTable.h"

/// The picture of a balancing run, drawn by gnuplot: the win rate by level for each skill with its interval, and
/// the median time to decide with the 90th percentile.
namespace App::Balance::BalancePlot {

/// Draws the picture into `picture`, working in `scratch`; empty, or what went wrong.
std::string Draw(const BalanceTable& table, const std::filesystem::path& scratch, const std::filesystem::path& picture);

}  // namespace App::Balance::BalancePlot
