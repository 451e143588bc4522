#pragma once

#include "blackbox/ITaskInstant.h"
#include "blackbox/TaskItem.h"
#include "platform/scene/ObjectRef.h"

namespace Brasswick::Engine {
class GameObject;
}
namespace Cindral::Dungeon::Entities {
class NodeMites;
}

namespace Cindral::Dungeon::Interactive::Tasks {

// Takes one given member out of a swarm: the model leaves (its object destroyed on the task's
// lane) and the maximum health drops by one member's worth. No death is shown. Runs at once; a
// swarm or member already gone changes nothing.
class TaskNodeMiteRemoveMite : public Blackbox::Tasks::TaskItem<Entities::NodeMites*>, public Blackbox::Tasks::ITaskInstant {
public:
    TaskNodeMiteRemoveMite(Entities::NodeMites* mite, Brasswick::Engine::GameObject* miteModel);

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    Brasswick::Engine::ObjectRef<Entities::NodeMites> swarm;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> miteModel;
};

} // namespace Cindral::Dungeon::Interactive::Tasks
