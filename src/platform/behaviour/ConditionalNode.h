#pragma once

#include "platform/behaviour/BehaviourNode.h"

namespace Brasswick::Engine {

// A leaf that tests something and answers Success or Failure.
class ConditionalNode : public BehaviourNode {
};

} // namespace Brasswick::Engine
