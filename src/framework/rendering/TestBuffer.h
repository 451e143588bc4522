#pragma once

#include "platform/scene/Component.h"

namespace Brasswick::Rendering {

// A marker content scenes place; it does nothing.
class TestBuffer : public Engine::Component {};

} // namespace Brasswick::Rendering
