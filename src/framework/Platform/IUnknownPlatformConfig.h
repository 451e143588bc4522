#pragma once

#include "framework/Platform/IPlatformConfig.h"

namespace Brasswick::Platform {

// The configuration kind the stub service expects; it carries nothing.
class IUnknownPlatformConfig : public virtual IPlatformConfig {};

} // namespace Brasswick::Platform
