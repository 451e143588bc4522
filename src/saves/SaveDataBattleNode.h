#pragma once

#include "platform/util/Guid.h"
#include "saves/SaveData.h"

#include <memory>
#include <vector>

namespace Cindral::Saves {

class SavedNode;

// The objects of the battle record: those placed in the battle scene (by the GUIDs of the
// room's unique-object manager), the entities spawned during the mission (with their entity)
// and the placed objects that are gone.
class SaveDataBattleNode : public SaveData {
public:
    SaveDataBattleNode();
    ~SaveDataBattleNode() override;

    std::vector<std::shared_ptr<SavedNode>> battleNodes;
    std::vector<std::shared_ptr<SavedNode>> dynamicEntityNodes;
    std::vector<Brasswick::Engine::Guid> despawnedNodesGuid;

    void SetDefaultValues() override;
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Saves
