#pragma once

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Buffs::Tasks {
class ITaskBuff;
}
namespace Cindral::Dungeon::Entities {
class INodeBuffable;
}

namespace Cindral::Dungeon::UnitTurn::Tasks {

// The tasks of the player's side's data-net enter or exit triggers for one object, in the order
// the side holds the buffs, each given the object and its buff. The buffs are read once, first:
// a trigger's task may change them. Empty without the player's side.
class LumivellSideTriggers {
public:
    using Tasks = std::vector<std::shared_ptr<Buffs::Tasks::ITaskBuff>>;

    static Tasks Enter(Entities::INodeBuffable* object);
    static Tasks Exit(Entities::INodeBuffable* object);
};

} // namespace Cindral::Dungeon::UnitTurn::Tasks
