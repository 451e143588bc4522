/*
 * Answers the request for the default report with an empty string.
 */
#include "boot/GameConfig.h"

namespace Cindral::Boot {

std::string GameConfig::ReportDefaultInfo()
{
    return {};
}

} // namespace Cindral::Boot
