#pragma once

#include "framework/switchers/PlatformObjectFilter.h"

namespace Brasswick::Switchers {

// A marker for platform-dependent content; it does nothing on this platform.
class PlatformComponentFilter : public PlatformObjectFilter {};

} // namespace Brasswick::Switchers
