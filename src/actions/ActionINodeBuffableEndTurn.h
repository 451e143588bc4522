#pragma once

#include "blackbox/ActionItem.h"

#include <memory>

namespace Cindral::Dungeon::Data {
class Buff;
}
namespace Cindral::Dungeon::Entities {
class INodeBuffable;
}

namespace Cindral::Dungeon::Actions {

// Counts down one turn of the held buff it is given, with a log line; whether the buff then goes
// is for the tick tasks. Queues no steps.
class ActionINodeBuffableEndTurn : public Blackbox::Actions::ActionItem<Entities::INodeBuffable*> {
public:
    ActionINodeBuffableEndTurn(Entities::INodeBuffable* node, std::shared_ptr<Data::Buff> buff);

    void ManageGameEffects() override;
    void ManageSteps() override {}

private:
    std::shared_ptr<Data::Buff> buff;
};

} // namespace Cindral::Dungeon::Actions
