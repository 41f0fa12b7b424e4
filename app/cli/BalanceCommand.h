#pragma once

#include "app/balance/BalancePlan.h"
#include "app/cli/Parsed.h"

namespace App::BalanceCommand {

/// Reads `balance [--levels A-B] [--matches N] [--skill S...] [--jobs N] [--out DIR]` (argv[0] is "balance").
/// Every bad value gives one line naming the option and what was expected, and exit code 2.
Parsed<Balance::BalancePlan> Parse(int argc, const char* const* argv);
/// `ravlin balance ...`: plays the matches with this very executable and reports them; the exit status.
int Run(int argc, const char* const* argv);

}  // namespace App::BalanceCommand
