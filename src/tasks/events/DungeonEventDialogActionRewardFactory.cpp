#include "tasks/events/DungeonEventDialogActionRewardFactory.h"

#include "platform/serialization/Archive.h"
#include "tasks/events/DungeonEventDialogActionRewardData.h"
#include "tasks/events/DungeonEventDialogActionRewardIncreaseAwakening.h"

namespace Cindral::Dungeon::Exploration {

DungeonEventDialogActionRewardFactory::DungeonEventDialogActionRewardFactory()
    : data(std::make_shared<DungeonEventDialogActionRewardData>()),
      increaseAwakening(std::make_shared<DungeonEventDialogActionRewardIncreaseAwakening>())
{
}

DungeonEventDialogActionRewardFactory::~DungeonEventDialogActionRewardFactory() = default;

DungeonEventDialogAction::List DungeonEventDialogActionRewardFactory::GetActions() const
{
    List rewards;
    if (hasData && data) rewards.push_back(data);
    if (hasIncreaseAwakening && increaseAwakening) rewards.push_back(increaseAwakening);
    return rewards;
}

void DungeonEventDialogActionRewardFactory::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("hasData", hasData);
    archive.Field("data", data);
    archive.Field("hasIncreaseAwakening", hasIncreaseAwakening);
    archive.Field("increaseAwakening", increaseAwakening);
}

} // namespace Cindral::Dungeon::Exploration
