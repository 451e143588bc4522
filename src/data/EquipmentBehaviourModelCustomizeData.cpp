/*
 * Joins the item's authored animation parameters with those added in play, and archives the added
 * ones alone, since the authored map belongs to the behaviour.
 */
#include "data/EquipmentBehaviourModelCustomizeData.h"

#include "data/EquipmentBehaviourModelCustomize.h"
#include "data/IEquipment.h"
#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Data {

std::vector<std::pair<std::string, float>> EquipmentBehaviourModelCustomizeData::GetAnimatorParameters() const
{
    std::vector<std::pair<std::string, float>> pairs;
    // Null without that exact behaviour, which leaves just the added pairs.
    if (const auto authored = GetBehaviour<EquipmentBehaviourModelCustomize>()) {
        pairs.assign(authored->GetAnimatorParameters().begin(), authored->GetAnimatorParameters().end());
    }
    // With a name authored at 1 and added at 2, the list holds the pair with 1, then the pair with
    // 2.
    pairs.insert(pairs.end(), animatorParameters.begin(), animatorParameters.end());
    return pairs;
}

void EquipmentBehaviourModelCustomizeData::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("animatorParameters", animatorParameters);
}

} // namespace Cindral::Dungeon::Data
