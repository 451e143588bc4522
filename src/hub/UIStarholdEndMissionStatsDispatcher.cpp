#include "hub/UIStarholdEndMissionStatsDispatcher.h"

#include "hub/StatsContainer.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/routines/Routine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Label.h"

#include <utility>

namespace Cindral::Hub {

Brasswick::Engine::Routine UIStarholdEndMissionStatsDispatcher::Populate(const StatsContainer& stats)
{
    using Brasswick::Engine::LocalizationManager;
    const std::pair<const char*, int> lines[] = {
        {"HUB/EndMission_Stat_Kills", stats.kills},
        {"HUB/EndMission_Stat_Attacks", stats.attacks},
        {"HUB/EndMission_Stat_Turns", stats.playedTurns},
        {"HUB/EndMission_Stat_Rooms", stats.discoveredRooms},
    };
    text.clear();
    for (const auto& [term, value] : lines) text += LocalizationManager::Translate(term) + "   " + std::to_string(value) + "\n";
    if (auto* label = GetGameObject()->GetComponent<Brasswick::Engine::Label>()) label->SetText(text);
    co_return;
}

} // namespace Cindral::Hub
