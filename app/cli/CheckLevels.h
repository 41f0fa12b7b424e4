#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace App {

/// `ravlin check-levels [FILES]`: reads each level file (by default every level in content/levels) with the
/// game's own checks, then proves it winnable and fair under the game's rules (`LevelAudit`). Writes one line
/// per fault to `out`, naming the file and the piece, then one line of totals. Returns 0 when every file passes,
/// 1 when any has a fault, 2 for a command line it does not understand.
int CheckLevels(const std::vector<std::string>& arguments, std::ostream& out);

}  // namespace App
