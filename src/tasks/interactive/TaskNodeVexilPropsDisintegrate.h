#pragma once

#include "blackbox/ITaskINodeDestroyable.h"
#include "blackbox/TaskItem.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilProps;
}

namespace Cindral::Dungeon::Interactive::Tasks {

// A destroyed enemy prop, once the attack that broke it is over: it pays its destruction (the
// awakening gauge goes down) and sets off the objects linked to it.
class TaskNodeVexilPropsDisintegrate : public Blackbox::Tasks::TaskItem<Entities::NodeVexilProps*>,
                                       public virtual Blackbox::Tasks::ITaskINodeDestroyable {
public:
    explicit TaskNodeVexilPropsDisintegrate(Entities::NodeVexilProps* prop) : TaskItem(prop) {}

    // The prop is the one given at construction: this changes nothing.
    ITaskINodeDestroyable& SetINodeDestroyable(Entities::INodeDestroyable* /*unit*/) override { return *this; }
    ITaskINodeDestroyable& SetSource(Entities::INodePlayer* value) override;

    Entities::NodeVexilProps* GetProp() const { return item; }
    Entities::INodePlayer* GetSource() const { return source; }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    Entities::INodePlayer* source = nullptr;
};

} // namespace Cindral::Dungeon::Interactive::Tasks
