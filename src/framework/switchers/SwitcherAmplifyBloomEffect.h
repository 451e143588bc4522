#pragma once

#include "framework/switchers/SwitcherAmplifyBloomEffectProperty.h"
#include "framework/switchers/Switcher.h"

namespace Brasswick::Switchers {

// Switches the bloom image effect by platform class.
class SwitcherAmplifyBloomEffect : public Switcher<SwitcherAmplifyBloomEffectProperty, Engine::BloomEffect> {};

} // namespace Brasswick::Switchers
