#pragma once

#include "framework/switchers/SwitcherGBufferUtilsProperty.h"
#include "framework/switchers/Switcher.h"

namespace Brasswick::Switchers {

// Switches the G-buffer utility of the screen-space reflections by platform class.
class SwitcherGBufferUtils : public Switcher<SwitcherGBufferUtilsProperty, Engine::GBufferUtility> {};

} // namespace Brasswick::Switchers
