#pragma once

#include "platform/serialization/Serializable.h"
#include "tasks/exploration/RoomTemplateData.h"

#include <memory>

namespace Cindral::Dungeon::Exploration {

class RoomData;

// The battle being fought: its room and the layout variant chosen for it.
class BattleData : public Brasswick::Engine::Serializable {
public:
    BattleData();
    ~BattleData() override;

    // Saved as "template".
    RoomTemplateData::TEMPLATE roomTemplate = RoomTemplateData::TEMPLATE::TEMPLATE_1;
    std::shared_ptr<RoomData> roomData;

    // Fails reading a template number outside the known ones.
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Exploration
