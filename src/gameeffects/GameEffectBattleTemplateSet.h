#pragma once

#include "blackbox/GameEffectItem.h"
#include "tasks/exploration/RoomTemplateData.h"

#include <memory>

namespace Cindral::Dungeon::Exploration {
class BattleData;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// The layout variant of the battle's room ("template" in the record).
class GameEffectBattleTemplateSet : public GameEffectItem<std::shared_ptr<Exploration::BattleData>> {
public:
    GameEffectBattleTemplateSet(std::shared_ptr<Exploration::BattleData> item,
                                Exploration::RoomTemplateData::TEMPLATE roomTemplate);

    void Apply() override;

    Exploration::RoomTemplateData::TEMPLATE roomTemplate;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
