#pragma once

#include "blackbox/StepGameObjectRendererSwitch.h"

namespace Cindral::Dungeon::Blackbox::Steps {

// Enables every renderer of type T of the object and its children, inactive ones included,
// when it starts; done at once.
template <class T>
class StepGameObjectRendererEnable : public StepGameObjectRendererSwitch<T, true> {
public:
    using StepGameObjectRendererSwitch<T, true>::StepGameObjectRendererSwitch;
};

} // namespace Cindral::Dungeon::Blackbox::Steps
