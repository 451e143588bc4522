#include "entities/AreaCollectTrigger.h"

#include "helpers/SearchNodePlayerConstraints.h"

namespace Cindral::Dungeon::Entities {

bool AreaCollectTrigger::HasSomethingToTrigger() const
{
    return !Config::SearchNodePlayerConstraints::IsCognitionGaugeFull();
}

} // namespace Cindral::Dungeon::Entities
