/*
 * Decides whether an interactive object may run, the two automatic cases adding their own flags
 * before they ask CanExecute.
 */
#include "helpers/SearchINodeInteractiveConstraints.h"

#include "entities/INodeInteractive.h"

namespace Cindral::Config {

bool SearchINodeInteractiveConstraints::IsActive(INodeInteractive* object) { return object && object->IsActive(); }

bool SearchINodeInteractiveConstraints::CanExecute(INodeInteractive* object)
{
    if (!IsActive(object)) return false;
    const int maximum = object->GetMaxExecution();
    // With a maximum of 3, a count of 2 passes and a count of 3 fails; -1 skips the count test.
    if (maximum >= 0 && object->GetCurrentExecution() >= maximum) return false;
    const auto check = object->CanExecute();
    // Testing check first avoids calling an empty one.
    return !check || check(object);
}

bool SearchINodeInteractiveConstraints::CanAutoExecuteWhenEnterRoom(INodeInteractive* object)
{
    // The flags are read first, so the object's own check is not called once it has run on entry.
    return object && object->AutoExecuteWhenEnterRoom() && !object->GetHasAutoExecuteWhenEnterRoom() &&
           CanExecute(object);
}

bool SearchINodeInteractiveConstraints::CanAutoExecuteWhenAwakeGaugeIncreased(INodeInteractive* object)
{
    return object && object->AutoExecuteWhenAwakeGaugeIncreased() &&
           !object->GetHasAutoExecuteWhenAwakeGaugeIncreased() && CanExecute(object);
}

} // namespace Cindral::Config
