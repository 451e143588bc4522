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

// The item's name and description (localisation term keys) and its description lines (text
// item kinds written in content, such as EquipmentI2LocItem), which are bound to the item when
// it is initialised or loaded so their parameters can read it.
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

    // "equipmentName", "equipmentDescription" and "behaviourDescriptions".
    void Serialize(Brasswick::Engine::Archive& archive) override;

protected:
    void Initialize() override;
};

} // namespace Cindral::Dungeon::Data
