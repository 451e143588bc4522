#pragma once

#include "blackbox/ActionItem.h"

#include <memory>

namespace Cindral::Dungeon::Data {
class BuffShield;
}
namespace Cindral::Dungeon::Entities {
class INodeBuffable;
}

namespace Cindral::Dungeon::Actions {

// A shield absorbs points of a hit: its points left drop by them, never below 0. It shows
// nothing.
class ActionBuffShieldDamage : public Blackbox::Actions::ActionItem<Entities::INodeBuffable*> {
public:
    ActionBuffShieldDamage(Entities::INodeBuffable* unit, std::shared_ptr<Data::BuffShield> buff, int damage);

    void ManageGameEffects() override;
    void ManageSteps() override {}

private:
    std::shared_ptr<Data::BuffShield> buff;
    int damage;
};

} // namespace Cindral::Dungeon::Actions
