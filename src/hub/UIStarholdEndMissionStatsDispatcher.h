#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace Brasswick::Engine {
class Routine;
}
namespace Cindral::Dungeon::UI {
class UIStarholdProgressiveTextMeshPro;
}

namespace Cindral::Hub {

class StatsContainer;
class UIStarholdEndMissionStat;

// The statistics of a finished run in the report: eight counters that count up from 0 together
// and the time spent in battle, typed out.
// Scene fields: "clicks", "steps", "attacks", "damages", "deaths", "pvLost", "playedTurns",
// "discoveredRooms" (child paths of UIStarholdEndMissionStat counters) and "battleTime" (child
// path of a UIStarholdProgressiveTextMeshPro), each optional.
class UIStarholdEndMissionStatsDispatcher : public Brasswick::Engine::Component {
public:
    static constexpr const char* kSoundStats = "event:/UI/UI_MissionRewards/M_UI_MissionR_Stats";

    enum STAT { CLICKS, STEPS, ATTACKS, DAMAGES, DEATHS, PV_LOST, PLAYED_TURNS, DISCOVERED_ROOMS, COUNT };

    Brasswick::Engine::Routine Populate(const StatsContainer& stats);

    UIStarholdEndMissionStat* Stat(STAT which) const;
    Dungeon::UI::UIStarholdProgressiveTextMeshPro* BattleTime() const;
    // A battle time as the report types it: "01h:02m:05s:500ms" (hours below 24).
    static std::string FormatBattleTime(float seconds);

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

private:
    std::string stats[COUNT];
    std::string battleTime;
};

} // namespace Cindral::Hub
