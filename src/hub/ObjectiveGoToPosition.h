#pragma once

#include "hub/ObjectiveBattle.h"

#include <vector>

namespace Cindral::Dungeon::Entities {
class IAreaTrigger;
}

namespace Cindral::Hub {

// A battle objective met by reaching zones of the room. Here: its zones and which of them are
// still to be reached (a zone counts as reached once it has fired); completing it comes with
// the objectives work.
class ObjectiveGoToPosition : public ObjectiveBattle {
public:
    std::vector<Dungeon::Entities::IAreaTrigger*> areaTriggers;

    // Its zones that have not fired yet, in order.
    std::vector<Dungeon::Entities::IAreaTrigger*> GetRemainingAreaTriggers() const;
};

} // namespace Cindral::Hub
