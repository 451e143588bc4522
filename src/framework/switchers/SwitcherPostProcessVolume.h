#pragma once

#include "framework/switchers/SwitcherPostProcessVolumeProperty.h"
#include "framework/switchers/Switcher.h"

namespace Brasswick::Switchers {

// Switches a post-processing volume by platform class.
class SwitcherPostProcessVolume : public Switcher<SwitcherPostProcessVolumeProperty, Engine::PostProcessVolume> {};

} // namespace Brasswick::Switchers
