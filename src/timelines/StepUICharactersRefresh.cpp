/*
 * Reads the unit's name in the constructor and keeps no pointer, so the unit may go before the
 * step plays.
 */
#include "timelines/StepUICharactersRefresh.h"

#include "entities/INodePlayable.h"
#include "helpers/NodeName.h"

namespace Cindral::Dungeon::Timelines {

StepUICharactersRefresh::StepUICharactersRefresh(Entities::INodePlayable* unit) : unitName(Config::NodeName::Of(unit))
{
    SetInstant();
}

} // namespace Cindral::Dungeon::Timelines
