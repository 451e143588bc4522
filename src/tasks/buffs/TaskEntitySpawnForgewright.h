#pragma once

#include "blackbox/ITaskInstant.h"
#include "blackbox/Task.h"

#include <glm/vec3.hpp>

#include <functional>
#include <memory>

namespace Cindral::Dungeon::Entities {
class Forgewright;
class IEntity;
}
namespace Cindral::Hub {
class ForgewrightData;
}
namespace Cindral::Saves {
class SavedNode;
}

namespace Cindral::Dungeon::Buffs::Tasks {

// Brings a commander into the mission: the base spawn task (the commander given its record
// first when one is passed), then its cosmetic model, a frame, the record's identifier into the
// unit data, a frame, the object shown and the saved node injected when one is given, then the
// model refreshed and cleaned and the renderer's attachment points found again.
class TaskEntitySpawnForgewright : public Blackbox::Tasks::Task, public Blackbox::Tasks::ITaskInstant {
public:
    TaskEntitySpawnForgewright(std::shared_ptr<Entities::Forgewright> entity, glm::vec3 worldPosition,
                               std::function<void(Entities::IEntity*)> setup, bool initialize,
                               std::shared_ptr<Hub::ForgewrightData> data);
    ~TaskEntitySpawnForgewright() override;

    TaskEntitySpawnForgewright& InjectData(std::shared_ptr<Saves::SavedNode> savedNode);

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    std::shared_ptr<Entities::Forgewright> entity;
    glm::vec3 worldPosition;
    std::function<void(Entities::IEntity*)> setup;
    bool initialize;
    std::shared_ptr<Hub::ForgewrightData> data;
    std::shared_ptr<Saves::SavedNode> savedNode;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
