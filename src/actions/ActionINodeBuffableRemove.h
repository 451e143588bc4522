#pragma once

#include "blackbox/ActionItem.h"

#include <memory>
#include <optional>

namespace Cindral::Dungeon::Data {
class Buff;
}
namespace Cindral::Dungeon::Entities {
class INodeBuffable;
}

namespace Cindral::Dungeon::Actions {

// Takes a buff off its holder: with a number the newest equal copy under it, without one the
// oldest equal copy; then the buff's modifiers and the skills it granted leave, and its icon
// leaves the buff bar on the inherited lane. A null buff does nothing and shows nothing.
class ActionINodeBuffableRemove : public Blackbox::Actions::ActionItem<Entities::INodeBuffable*> {
public:
    ActionINodeBuffableRemove(Entities::INodeBuffable* node, std::shared_ptr<Data::Buff> buff,
                              std::optional<int> instanceNumber = std::nullopt);

    void ManageGameEffects() override;
    void ManageSteps() override;

private:
    std::shared_ptr<Data::Buff> buff;
    std::optional<int> instanceNumber;
};

} // namespace Cindral::Dungeon::Actions
