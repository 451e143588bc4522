#pragma once

#include "platform/behaviour/SharedValue.h"
#include "platform/behaviour/TaskStatus.h"

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Entities {
class INodeControllable;
}

namespace Cindral::Dungeon::AI {

// How the side nodes publish the units they found: as the list of their objects a side tree
// reads.
class ActiveUnits {
public:
    // Appends each unit's object; Success when the list then holds one.
    static Brasswick::Engine::TaskStatus Append(const std::vector<Entities::INodeControllable*>& units,
                                                Brasswick::Engine::SharedGameObjectList& list);
};

} // namespace Cindral::Dungeon::AI
