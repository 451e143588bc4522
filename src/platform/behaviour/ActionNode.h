#pragma once

#include "platform/behaviour/BehaviourNode.h"

namespace Brasswick::Engine {

// A leaf that does something, possibly over several ticks (answering Running meanwhile).
class ActionNode : public BehaviourNode {
};

} // namespace Brasswick::Engine
