#pragma once

#include "tasks/buffs/TaskEntitySpawn.h"

namespace Cindral::Dungeon::Entities {
class NodeForgewright;
}

namespace Cindral::Dungeon::Buffs::Tasks {

// Brings a commander into the mission: the generic spawn without the injection, then its
// customised model, a frame, the kept unit record's GUID into the node's data, a frame, the object
// activated and the saved record injected, then the model refreshed and cleaned and the renderer's
// attachment points found again.
class TaskEntitySpawnForgewright : public TaskEntitySpawn<Entities::Forgewright> {
public:
    TaskEntitySpawnForgewright(std::shared_ptr<Entities::Forgewright> entity, glm::vec3 position,
                               std::function<void(Entities::Forgewright*)> onSetup, bool initialize,
                               std::shared_ptr<Hub::EntityData> entityData);
    ~TaskEntitySpawnForgewright() override;

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    Entities::NodeForgewright* forgewright = nullptr;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
