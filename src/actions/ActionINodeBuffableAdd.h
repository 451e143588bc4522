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

// Gives a holder a buff: its container stores a clone (`generatedBuff`), the buff's modifiers go
// into the holder's attributes and the skills it grants are added, initialised and enabled, then
// the icon joins the holder's buff bar on the lane the action inherited. A holder of
// BuffCleansePassive lets an acid, burn or Zorrik movement buff in a turn shorter, and not at all
// when it has a turn or less left (a permanent one included).
class ActionINodeBuffableAdd : public Blackbox::Actions::ActionItem<Entities::INodeBuffable*> {
public:
    ActionINodeBuffableAdd(Entities::INodeBuffable* node, std::shared_ptr<Data::Buff> buff);

    void ManageGameEffects() override;
    void ManageSteps() override;

    // False when the cleanse rule kept the buff out.
    bool canAddBuff = false;
    // The clone the holder keeps; null when nothing was added.
    std::shared_ptr<Data::Buff> generatedBuff;

private:
    // May swap `buff` for a copy a turn shorter, or clear canAddBuff.
    void CheckCleanse();

    std::shared_ptr<Data::Buff> buff;
};

} // namespace Cindral::Dungeon::Actions
