#pragma once

#include "framework/switchers/SwitcherPostProcessLayerProperty.h"
#include "framework/switchers/Switcher.h"

namespace Brasswick::Switchers {

// Switches the camera's post-processing layer by platform class.
class SwitcherPostProcessLayer : public Switcher<SwitcherPostProcessLayerProperty, Engine::PostProcessLayer> {};

} // namespace Brasswick::Switchers
