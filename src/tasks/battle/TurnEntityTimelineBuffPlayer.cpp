/*
 * Keeps a buff's turn entry tied to a faction instead of a unit and supplies the end task that
 * expires it. With the faction saved by value there is no pointer to restore, so the inherited
 * empty Load is enough.
 */
#include "tasks/battle/TurnEntityTimelineBuffPlayer.h"

#include "data/BuffPlayer.h"
#include "platform/serialization/Archive.h"
#include "saves/SaveChecks.h"
#include "tasks/battle/TaskBattleTurnEntityTimelineBuffPlayer.h"

#include <utility>

namespace Cindral::Dungeon::Battle {

TurnEntityTimelineBuffPlayer::TurnEntityTimelineBuffPlayer() = default;

TurnEntityTimelineBuffPlayer::TurnEntityTimelineBuffPlayer(Entities::Faction::TYPE faction,
                                                           std::shared_ptr<Data::BuffPlayer> buff,
                                                           std::int32_t initiative, std::int32_t nbRound)
    : TurnEntity(initiative),
      faction(faction),
      nbRound(nbRound),
      buff(std::move(buff))
{
}

TurnEntityTimelineBuffPlayer::~TurnEntityTimelineBuffPlayer() = default;

std::shared_ptr<Blackbox::Tasks::ITask> TurnEntityTimelineBuffPlayer::CreateTaskEnd()
{
    // Only the end step has a task; the begin and turn steps keep the base's null results.
    return std::make_shared<Tasks::TaskBattleTurnEntityTimelineBuffPlayer>(this);
}

void TurnEntityTimelineBuffPlayer::Serialize(Brasswick::Engine::Archive& archive)
{
    TurnEntity::Serialize(archive);
    // The faction goes through a validity check because the expiry depends on it to find the side.
    Saves::SaveChecks::Enum(archive, "faction", faction, &Entities::Faction::IsValid);
    archive.Field("buff", buff);
    Saves::SaveChecks::NotNegative(archive, "nbRound", nbRound);
}

} // namespace Cindral::Dungeon::Battle
