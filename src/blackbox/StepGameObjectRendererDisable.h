#pragma once

#include "blackbox/StepGameObjectRendererSwitch.h"

namespace Cindral::Dungeon::Blackbox::Steps {

// Disables every renderer of type T of the object and its children, inactive ones included,
// when it starts; done at once.
template <class T>
class StepGameObjectRendererDisable : public StepGameObjectRendererSwitch<T, false> {
public:
    using StepGameObjectRendererSwitch<T, false>::StepGameObjectRendererSwitch;
};

} // namespace Cindral::Dungeon::Blackbox::Steps
