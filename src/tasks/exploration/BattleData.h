#pragma once

#include "platform/serialization/Serializable.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/exploration/RoomTemplateData.h"

#include <memory>
#include <vector>

namespace Cindral::Hub {
class Canticle;
}

namespace Cindral::Dungeon::Exploration {

class RoomData;

// The battle being fought: its room and the layout variant chosen for it, how it stands, and
// the canticles played in it.
class BattleData : public Brasswick::Engine::Serializable {
public:
    BattleData();
    ~BattleData() override;

    // Saved as "template".
    RoomTemplateData::TEMPLATE roomTemplate = RoomTemplateData::TEMPLATE::TEMPLATE_1;
    Battle::BattleManager::STATE state = Battle::BattleManager::STATE::IN_PROGRESS;
    std::shared_ptr<RoomData> roomData;
    // Whether the canticle choice is open.
    bool canticleChoose = false;
    // In the order played; one played twice is listed twice.
    std::vector<std::shared_ptr<Hub::Canticle>> canticles;

    // Fails reading a template or state number outside the known ones. A save written before
    // the state and the canticles were kept reads them as a battle in progress with none
    // played; a canticle the game no longer has is dropped from the list.
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Exploration
