#pragma once

#include "framework/switchers/PlatformObjectFilter.h"

namespace Brasswick::Switchers {

// A marker for platform-dependent content; it does nothing on this platform.
class PlatformGameObjectFilter : public PlatformObjectFilter {};

} // namespace Brasswick::Switchers
