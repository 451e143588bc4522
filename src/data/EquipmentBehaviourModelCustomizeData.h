#pragma once

#include "data/EquipmentBehaviourData.h"

#include <map>
#include <string>

namespace Cindral::Dungeon::Data {

// Animation parameters added to a customised model in play, on top of the authored ones.
class EquipmentBehaviourModelCustomizeData : public EquipmentBehaviourData {
public:
    std::map<std::string, float> animatorParameters;

    // Sets the value of a name already there, else adds the pair.
    void AddAnimatorParameter(const std::string& parameter, float value) { animatorParameters[parameter] = value; }

    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Data
