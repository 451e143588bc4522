#pragma once

#include "framework/switchers/SwitcherHBAOIntegratedProperty.h"
#include "framework/switchers/Switcher.h"

namespace Brasswick::Switchers {

// Switches the ambient-occlusion effect by platform class.
class SwitcherHBAOIntegrated : public Switcher<SwitcherHBAOIntegratedProperty, Engine::AmbientOcclusionEffect> {};

} // namespace Brasswick::Switchers
