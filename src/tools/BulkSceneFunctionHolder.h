#pragma once

#include "platform/scene/Component.h"

namespace Cindral::Tools {

// An editor helper that wires buttons in bulk: AssignSimulateButtom points a button's
// object-showing effect at the sibling "GamepadHighlight". `parentLevel` is not used.
class BulkSceneFunctionHolder : public Brasswick::Engine::Component {
public:
    // False, with a warning, when the object has no object-showing button effect.
    static bool AssignSimulateButtom(Brasswick::Engine::GameObject& object, int parentLevel);
};

} // namespace Cindral::Tools
