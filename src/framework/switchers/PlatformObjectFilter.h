#pragma once

#include "platform/scene/Component.h"

namespace Brasswick::Switchers {

// A marker for platform-dependent content; it does nothing on this platform.
class PlatformObjectFilter : public Engine::Component {};

} // namespace Brasswick::Switchers
