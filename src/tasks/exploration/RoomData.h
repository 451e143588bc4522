#pragma once

#include "platform/content/ContentAsset.h"
#include "tasks/exploration/Room.h"
#include "tasks/exploration/RoomDataTemplate.h"

#include <string>
#include <vector>

namespace Cindral::Dungeon::Exploration {

// A battle room asset, compared by identity; its name is also the name of the room's scene.
//   {"type": "RoomData", "guid": "…", "name": "Sethnar_Fight_01", "tileset": 1, "roomType": 0,
//    "templates": [ <RoomDataTemplate>, … ]}
// An unknown tileset or room type, or a template number outside 0 to 9, fails the load.
class RoomData : public Brasswick::Engine::ContentAsset {
public:
    Room::TILESET tileset = Room::TILESET::TEST;
    Room::TYPE type = Room::TYPE::FIGHT;
    std::vector<RoomDataTemplate> templates;

    std::string_view TypeName() const override { return "RoomData"; }
    void Serialize(Brasswick::Engine::Archive& archive) override;

    const std::string& GetSceneName() const { return name; }
    // The templates offered at that overall awakening, in authored order: not marked for
    // testing, and with their awakening constraint met when they have one.
    std::vector<RoomTemplateData::TEMPLATE> GetAvailableTemplates(int overallAwakening) const;
};

} // namespace Cindral::Dungeon::Exploration
