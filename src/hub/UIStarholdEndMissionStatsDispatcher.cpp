/*
 * Feeds a finished run's numbers to the report's counters and its battle time to a typed text.
 * Populate first puts the counters at rest on 0, plays one sound for the whole group, then hands
 * out the real values with counting switched on. The counting itself goes on in each counter's own
 * Update, so the routine ends without waiting for it. A counter or text that is not found is
 * passed over and the rest still fill.
 */
#include "hub/UIStarholdEndMissionStatsDispatcher.h"

#include "framework/sound/FmodExtensions.h"
#include "hub/StatsContainer.h"
#include "hub/UIStarholdEndMissionStat.h"
#include "platform/routines/Routine.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "ui/UIStarholdProgressiveTextMeshPro.h"

#include <cmath>
#include <cstdio>
#include <utility>

namespace Cindral::Hub {

using Brasswick::Engine::ChildPath;
using Dungeon::UI::UIStarholdProgressiveTextMeshPro;

namespace {

// Indexed by STAT, so the order must follow the enum: index 5 is PV_LOST and has to stay "pvLost".
// A swap here would load a path into the wrong statistic without any error.
constexpr const char* kFields[UIStarholdEndMissionStatsDispatcher::COUNT] = {
    "clicks", "steps", "attacks", "damages", "deaths", "pvLost", "playedTurns", "discoveredRooms"};

} // namespace

UIStarholdEndMissionStat* UIStarholdEndMissionStatsDispatcher::Stat(STAT which) const
{
    // COUNT is the size of the array and not a statistic, so it is refused along with values
    // outside the enum.
    if (which < 0 || which >= COUNT) return nullptr;
    return ChildPath::Find<UIStarholdEndMissionStat>(*GetGameObject(), stats[which]);
}

UIStarholdProgressiveTextMeshPro* UIStarholdEndMissionStatsDispatcher::BattleTime() const
{
    return ChildPath::Find<UIStarholdProgressiveTextMeshPro>(*GetGameObject(), battleTime);
}

std::string UIStarholdEndMissionStatsDispatcher::FormatBattleTime(float seconds)
{
    // Negative, infinite and NaN times all become 0, because rounding a non-finite value to an
    // integer has no defined result.
    const double clean = std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0;
    // Rounded once, before the split into units, so that a carry reaches the larger ones: 59.9996
    // seconds becomes 60000 ms and reads 00h:01m:00s:000ms.
    const long long milliseconds = std::llround(clean * 1000.0);
    const long long totalSeconds = milliseconds / 1000;
    char text[48];
    // 3725.5 seconds gives 3725500 ms and 3725 whole seconds, typed as 01h:02m:05s:500ms. Hours
    // wrap at a day, so 25 hours read 01h.
    std::snprintf(text, sizeof(text), "%02lldh:%02lldm:%02llds:%03lldms", (totalSeconds / 3600) % 24,
                  (totalSeconds / 60) % 60, totalSeconds % 60, milliseconds % 1000);
    return text;
}

// The run is taken by reference into a coroutine, so it must stay alive until the body has
// finished.
Brasswick::Engine::Routine UIStarholdEndMissionStatsDispatcher::Populate(const StatsContainer& run)
{
    for (int index = 0; index < COUNT; ++index) {
        if (auto* stat = Stat(static_cast<STAT>(index))) stat->Initialize(0, false, false);
    }
    Scene::FmodExtensions::SafePlayOneShot(GetGameObject(), kSoundStats);
    // The order the counters start in.
    const std::pair<STAT, int> values[] = {
        {CLICKS, run.clicks},
        {STEPS, static_cast<int>(std::nearbyint(run.steps))},
        {DISCOVERED_ROOMS, run.discoveredRooms},
        {PLAYED_TURNS, run.playedTurns},
        {ATTACKS, run.attacks},
        {DAMAGES, run.damages},
        {PV_LOST, run.pvLost},
        {DEATHS, run.deaths},
    };
    for (const auto& [which, value] : values) {
        if (auto* stat = Stat(which)) stat->Initialize(value, false, true);
    }
    if (auto* typed = BattleTime()) typed->Launch(FormatBattleTime(run.battleTime));
    co_return;
}

void UIStarholdEndMissionStatsDispatcher::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    for (int index = 0; index < COUNT; ++index) stats[index] = fields.GetString(kFields[index], stats[index]);
    battleTime = fields.GetString("battleTime", battleTime);
}

void UIStarholdEndMissionStatsDispatcher::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    for (int index = 0; index < COUNT; ++index) {
        ChildPath::Check<UIStarholdEndMissionStat>(fields, *GetGameObject(), kFields[index], stats[index],
                                                   "UIStarholdEndMissionStat");
    }
    ChildPath::Check<UIStarholdProgressiveTextMeshPro>(fields, *GetGameObject(), "battleTime", battleTime,
                                                       "UIStarholdProgressiveTextMeshPro");
}

} // namespace Cindral::Hub
