#pragma once

#include "framework/switchers/SwitcherProperty.h"
#include "platform/render/BloomEffect.h"

namespace Brasswick::Switchers {

// Overrides for the bloom image effect: only `remove` acts.
class SwitcherAmplifyBloomEffectProperty : public SwitcherProperty<Engine::BloomEffect> {};

} // namespace Brasswick::Switchers
