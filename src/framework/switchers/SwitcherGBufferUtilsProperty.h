#pragma once

#include "framework/switchers/SwitcherProperty.h"
#include "platform/render/GBufferUtility.h"

namespace Brasswick::Switchers {

// Overrides for the G-buffer utility of the screen-space reflections: only `remove` acts.
class SwitcherGBufferUtilsProperty : public SwitcherProperty<Engine::GBufferUtility> {};

} // namespace Brasswick::Switchers
