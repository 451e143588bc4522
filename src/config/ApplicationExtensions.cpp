/*
 * Judges the keyboard by the system language alone, asked anew at each call.
 */
#include "config/ApplicationExtensions.h"

#include "platform/system/SystemInfo.h"

namespace Cindral::Boot {

bool ApplicationExtensions::IsAzerty()
{
    return Brasswick::Engine::SystemInfo::GetSystemLanguage() == Brasswick::Engine::SystemLanguage::French;
}

} // namespace Cindral::Boot
