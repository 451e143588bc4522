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

// Takes a canticle out of force for the battle: its first listing leaves the record's list (one
// not listed changes nothing). Without a record it logs an error naming it. Queues no steps.
class ActionBattleCanticleRemove : public Blackbox::Actions::ActionItem<std::shared_ptr<Exploration::BattleData>> {
public:
    ActionBattleCanticleRemove(std::shared_ptr<Exploration::BattleData> battleData,
                               std::shared_ptr<Hub::Canticle> canticle);

    void ManageGameEffects() override;
    void ManageSteps() override {}

private:
    std::shared_ptr<Hub::Canticle> canticle;
};

} // namespace Cindral::Dungeon::Battle::Actions
