#pragma once

#include "framework/switchers/SwitcherScreenSpaceReflectionsProperty.h"
#include "framework/switchers/Switcher.h"

namespace Brasswick::Switchers {

// Switches the screen-space reflections effect by platform class.
class SwitcherScreenSpaceReflections : public Switcher<SwitcherScreenSpaceReflectionsProperty, Engine::ScreenSpaceReflections> {};

} // namespace Brasswick::Switchers
