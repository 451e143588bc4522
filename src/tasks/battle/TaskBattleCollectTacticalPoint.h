#pragma once

#include "blackbox/Task.h"

namespace Cindral::Dungeon::Battle::Tasks {

// The opening phase's cognition collection: every commander of the player's side takes what the
// pickups in its reach still give, under the player's banner, with at most one comment from a
// commander who collected. A full gauge shows nothing at all; a phase where nobody collects
// only plays the turn jingle.
class TaskBattleCollectTacticalPoint : public Blackbox::Tasks::Task {
public:
    static constexpr const char* SOUND_NOTHING = "event:/UI/M_UI_Jingle_tour_Forgewright";
    static constexpr const char* SOUND_COLLECT = "event:/UI/M_UI_Jingle_Data_Collect";
    static constexpr const char* COMMENT_TERM = "Battle_Dialog/FORGEWRIGHT_GetCognition_1";
    static constexpr float CAMERA_TOLERANCE = 2.0f;
    static constexpr float COMMENT_SECONDS = 2.0f;
    static constexpr float END_WAIT_SECONDS = 0.4f;
    // One chance in this many that a commander who collected comments on it.
    static constexpr int COMMENT_CHANCE = 3;

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Battle::Tasks
