#pragma once

#include "data/EquipmentBehaviour.h"
#include "data/EquipmentBehaviourDescriptionData.h"
#include "data/IndexedWalk.h"

#include <memory>
#include <string>
#include <vector>

namespace Brasswick::Localization {
class ILocalizable;
}

namespace Cindral::Dungeon::Data {

// The item's name and description (localisation term keys) and its description lines, which
// are bound to the item when it is initialised or loaded so their parameters can read it.
// The lines are run-time only: localisable items are not records content can write.
class EquipmentBehaviourDescription : public EquipmentBehaviour<EquipmentBehaviourDescriptionData> {
public:
    std::string equipmentName;
    std::string equipmentDescription;
    std::vector<std::shared_ptr<Brasswick::Localization::ILocalizable>> behaviourDescriptions;

    EquipmentBehaviourDescription();
    ~EquipmentBehaviourDescription() override;

    // The description lines in order, lazily.
    auto GetDescription() const
    {
        return WalkOldestFirst(behaviourDescriptions, [](const auto& line) { return line; });
    }

    void Serialize(Brasswick::Engine::Archive& archive) override;

protected:
    void Initialize() override;
};

} // namespace Cindral::Dungeon::Data
