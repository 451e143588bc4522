#pragma once

#include "blackbox/ActionItem.h"

#include <memory>

namespace Cindral::Dungeon::Exploration {
class BattleData;
}

namespace Cindral::Dungeon::Battle::Actions {

// Opens (any value but 0) or closes the record's canticle choice. Without a record it logs an
// error naming it. Queues no steps.
class ActionBattleCanticleChooseSet : public Blackbox::Actions::ActionItem<std::shared_ptr<Exploration::BattleData>> {
public:
    ActionBattleCanticleChooseSet(std::shared_ptr<Exploration::BattleData> battleData, int value);

    void ManageGameEffects() override;
    void ManageSteps() override {}

private:
    int value;
};

} // namespace Cindral::Dungeon::Battle::Actions
