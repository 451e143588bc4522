#pragma once

#include "ai/NodeRef.h"
#include "platform/behaviour/SharedValue.h"

#include <vector>

namespace Cindral::Dungeon::Entities {
class INodeDestroyable;
}

namespace Cindral::Dungeon::AI {

// Units to try, as handles: an entry reads null once its unit's object is destroyed.
using SharedListINodeDestroyable = Brasswick::Engine::SharedValue<std::vector<NodeRef<Entities::INodeDestroyable>>>;

} // namespace Cindral::Dungeon::AI
