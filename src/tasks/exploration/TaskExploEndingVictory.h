#pragma once

#include "blackbox/Task.h"

#include <cstdint>

namespace Cindral::Dungeon::Exploration::Tasks {

// The campaign's victory ending after its final mission is won: the music fades out, the ending
// follows the side the player took (Malvessa's missions all done first, then Teloran's, else
// the default), the end of the campaign is reported with it, the ending's achievements and those
// of the options the campaign began with are unlocked, and the loading screen switches to it.
class TaskExploEndingVictory : public Blackbox::Tasks::Task {
public:
    enum class VICTORY_TYPE : std::int32_t { NORMAL = 0, TELORAN = 1, MALVESSA = 2 };

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

    // Appends one unlock per achievement the ending and the campaign's start options earn.
    void CheckVictoryAchievements(VICTORY_TYPE type);
};

} // namespace Cindral::Dungeon::Exploration::Tasks
