#pragma once

#include "blackbox/ITaskINodeDestroyable.h"
#include "blackbox/ITaskInstant.h"
#include "blackbox/Task.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilProps;
}

namespace Cindral::Dungeon::Interactive::Tasks {

// A destroyed enemy prop crumbles away once the attack that broke it is over. Here: it notes the
// call ("TaskNodeVexilPropsDisintegrate <prop> <source>", "none" for a missing one) and the
// prop does not crumble.
class TaskNodeVexilPropsDisintegrate : public Blackbox::Tasks::Task,
                                       public Blackbox::Tasks::ITaskInstant,
                                       public virtual Blackbox::Tasks::ITaskINodeDestroyable {
public:
    explicit TaskNodeVexilPropsDisintegrate(Entities::NodeVexilProps* prop);

    ITaskINodeDestroyable& SetINodeDestroyable(Entities::INodeDestroyable* unit) override;
    ITaskINodeDestroyable& SetSource(Entities::INodePlayer* value) override;

    Entities::INodeDestroyable* GetUnit() const { return unit; }
    Entities::INodePlayer* GetSource() const { return source; }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    Entities::INodeDestroyable* unit = nullptr;
    Entities::INodePlayer* source = nullptr;
};

} // namespace Cindral::Dungeon::Interactive::Tasks
