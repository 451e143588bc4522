#pragma once

#include "blackbox/ITask.h"

#include <memory>

namespace Cindral::Dungeon::Data {
class Buff;
}
namespace Cindral::Dungeon::Entities {
class INodeBuffable;
}

namespace Cindral::Dungeon::Buffs::Tasks {

// The effect task a buff hands out for one of its triggers, made fresh at each request. The
// caller gives it the node it acts on (as a rule the holder) and the buff it reads, then runs it.
class ITaskBuff : public virtual Blackbox::Tasks::ITask {
public:
    virtual ITaskBuff& SetNodeBuffable(Entities::INodeBuffable* node) = 0;
    virtual ITaskBuff& SetBuff(std::shared_ptr<Data::Buff> buff) = 0;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
