#pragma once

#include "data/EquipmentBehaviourData.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Cindral::Dungeon::Data {

// Animation parameters added to a customised model in play, on top of the authored ones.
class EquipmentBehaviourModelCustomizeData : public EquipmentBehaviourData {
public:
    std::map<std::string, float> animatorParameters;

    // Sets the value of a name already there, else adds the pair.
    void AddAnimatorParameter(const std::string& parameter, float value) { animatorParameters[parameter] = value; }
    // The authored pairs of the item's plain customisation behaviour (exact class: a commander
    // part's own map is not read here), then the pairs added in play. A name in both comes
    // twice, the added value last, so a caller setting them in order ends on the added one.
    std::vector<std::pair<std::string, float>> GetAnimatorParameters() const;

    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Data
