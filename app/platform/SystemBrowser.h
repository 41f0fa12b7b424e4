#pragma once

#include <string>

namespace App {

/// Opens `url` in the desktop's browser through `xdg-open`, given as one argument (never through a shell). True
/// when the page is on its way: `xdg-open` succeeded, or is still busy after `waitSeconds` (a browser it starts may
/// keep it). False when it is missing or reports that nothing could open the page, which SDL's own opener cannot
/// tell: it says yes as soon as the launch was tried.
bool OpenInSystemBrowser(const std::string& url, double waitSeconds = 2.0);

}  // namespace App
