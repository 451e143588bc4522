#pragma once

#include "data/EquipmentBehaviour.h"
#include "data/EquipmentBehaviourModelCustomizeData.h"
#include "data/IndexedWalk.h"

#include <map>
#include <string>
#include <vector>

namespace Cindral::Dungeon::Data {

// What the item changes on the commander's model: the parts it shows and the animation
// parameters it sets.
class EquipmentBehaviourModelCustomize : public EquipmentBehaviour<EquipmentBehaviourModelCustomizeData> {
public:
    std::vector<std::string> objectsToShow;
    std::map<std::string, float> animatorParameters;

    // The part names in order, lazily.
    auto GetObjectsToShow() const
    {
        return WalkOldestFirst(objectsToShow, [](const std::string& part) { return &part; });
    }
    const std::map<std::string, float>& GetAnimatorParameters() const { return animatorParameters; }

    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Data
