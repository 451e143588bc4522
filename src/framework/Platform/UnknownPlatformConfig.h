/*
 * Gives the stub a concrete, empty configuration that passes its kind check.
 */
#pragma once

#include "framework/Platform/IUnknownPlatformConfig.h"

namespace Brasswick::Platform {

class UnknownPlatformConfig : public IUnknownPlatformConfig {};

} // namespace Brasswick::Platform
