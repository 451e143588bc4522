#pragma once

#include "blackbox/ActionItem.h"

#include <memory>

namespace Cindral::Dungeon::Exploration {
class BattleData;
}
namespace Cindral::Hub {
class Canticle;
}

namespace Cindral::Dungeon::Battle::Actions {

// Puts a canticle in force for the battle: appended to the record's list (one played twice is
// listed twice), and shown in the panel of canticles in force when it is one shown in the
// interface. Without a record it logs an error naming it and changes and shows nothing.
class ActionBattleCanticleAdd : public Blackbox::Actions::ActionItem<std::shared_ptr<Exploration::BattleData>> {
public:
    ActionBattleCanticleAdd(std::shared_ptr<Exploration::BattleData> battleData, std::shared_ptr<Hub::Canticle> canticle);

    void ManageGameEffects() override;
    void ManageSteps() override;

private:
    std::shared_ptr<Hub::Canticle> canticle;
};

} // namespace Cindral::Dungeon::Battle::Actions
