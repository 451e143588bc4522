/*
 * Reads the on/off state from the barrier's data record, which the barrier supplies.
 */
#include "helpers/SearchNodeBarrierConstraints.h"

#include "entities/NodeBarrier.h"
#include "entities/NodeBarrierData.h"

namespace Cindral::Config {

bool SearchNodeBarrierConstraints::IsEnable(Dungeon::Entities::NodeBarrier* barrier)
{
    const auto record = barrier ? barrier->GetNodeBarrierData() : nullptr;
    // The record is tested before its flag, so a missing one reads as off.
    return record && record->isEnable;
}

} // namespace Cindral::Config
