#pragma once

namespace Cindral::Dungeon::Attacks::Tasks {

// The sound both tentacle strikes open with.
struct TendrachCombatSound {
    static constexpr const char* kPath = "event:/UI/UI_ARMES_et_UTILITIES/M_UI_USE_TendrachCOMBAT";
};

} // namespace Cindral::Dungeon::Attacks::Tasks
