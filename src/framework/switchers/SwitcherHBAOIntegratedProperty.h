#pragma once

#include "framework/switchers/SwitcherProperty.h"
#include "platform/render/AmbientOcclusionEffect.h"

namespace Brasswick::Switchers {

// Overrides for the ambient-occlusion effect: only `remove` acts.
class SwitcherHBAOIntegratedProperty : public SwitcherProperty<Engine::AmbientOcclusionEffect> {};

} // namespace Brasswick::Switchers
