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

// Spends one charge of the held buff it is given: its `nbUse` drops by one. Queues no steps.
class ActionINodeBuffableUse : public Blackbox::Actions::ActionItem<Entities::INodeBuffable*> {
public:
    ActionINodeBuffableUse(Entities::INodeBuffable* node, std::shared_ptr<Data::Buff> buff);

    void ManageGameEffects() override;
    void ManageSteps() override {}

private:
    std::shared_ptr<Data::Buff> buff;
};

} // namespace Cindral::Dungeon::Actions
