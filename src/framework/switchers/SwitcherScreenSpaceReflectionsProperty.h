#pragma once

#include "framework/switchers/SwitcherProperty.h"
#include "platform/render/ScreenSpaceReflections.h"

namespace Brasswick::Switchers {

// Overrides for the screen-space reflections effect: only `remove` acts.
class SwitcherScreenSpaceReflectionsProperty : public SwitcherProperty<Engine::ScreenSpaceReflections> {};

} // namespace Brasswick::Switchers
