/*
 * Adds the victory banner as the closing step of the shared outcome sequence, with a title looked
 * up from the current room.
 */
#include "tasks/battle/ActionBattleVictory.h"

#include "hub/ObjectiveBattle.h"
#include "tasks/exploration/Room.h"
#include "tasks/exploration/RoomTemplate.h"
#include "timelines/StepUITurnVictoryShow.h"

#include <memory>
#include <string>

namespace Cindral::Dungeon::Battle::Actions {

namespace {
constexpr const char* kDefaultBanner = "UI/BannerVictory";
} // namespace

void ActionBattleVictory::AppendOutcomeStep()
{
    std::string title = kDefaultBanner;
    const Exploration::Room* room = BattleManager::room;
    if (room && room->roomTemplate) {
        // An existing objective replaces the default whatever its text is, even an empty one.
        if (const auto objective = room->roomTemplate->data.GetLastObjective()) title = objective->GetVictoryBannerText();
    }
    AppendStep(std::make_shared<Timelines::StepUITurnVictoryShow>(std::move(title)));
}

} // namespace Cindral::Dungeon::Battle::Actions
