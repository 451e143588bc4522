/*
 * Answers the stub's language query from the system, reading no configuration.
 */
#include "framework/Platform/UnknownPlatform.h"

#include "platform/system/SystemInfo.h"

namespace Brasswick::Platform {

Engine::SystemLanguage UnknownPlatform::GetLanguage()
{
    return Engine::SystemInfo::GetSystemLanguage();
}

} // namespace Brasswick::Platform
