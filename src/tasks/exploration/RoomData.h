#pragma once

#include "platform/content/ContentAsset.h"
#include "tasks/exploration/Room.h"
#include "tasks/exploration/RoomTemplateData.h"

#include <glm/vec2.hpp>

#include <string>
#include <vector>

namespace Cindral::Dungeon::Exploration {

// A battle room asset, compared by identity; its name is also the name of the room's scene.
//   {"type": "RoomData", "guid": "…", "name": "Sethnar_Fight_01", "tileset": 1, "roomType": 0,
//    "cells": [[x, y], …], "templates": [ <RoomTemplateData>, … ]}
// An unknown tileset or room type, a room without cells, a template unfit as content (see
// RoomTemplateData) or a room of a tomb's tileset (not TEST) without its scene fails the load.
class RoomData : public Brasswick::Engine::ContentAsset {
public:
    Room::TILESET tileset = Room::TILESET::TEST;
    Room::TYPE type = Room::TYPE::FIGHT;
    std::vector<glm::ivec2> cells;
    std::vector<RoomTemplateData> templates;

    std::string_view TypeName() const override { return "RoomData"; }
    void Serialize(Brasswick::Engine::Archive& archive) override;

    const std::string& GetSceneName() const { return name; }
    // The templates offered at that overall awakening, in list order: not for testing only,
    // and with their awakening constraint off or at most the awakening given. They point into
    // this asset's own list.
    std::vector<const RoomTemplateData*> GetAvailableTemplates(int overallAwakening) const;
    // One draw among the available templates; with none available, GetRandomTemplate.
    const RoomTemplateData* GetRandomAvailableTemplate(int overallAwakening) const;
    // The first template not for testing only in a shuffle of the list, or the shuffle's first
    // when all are; null (an error) for an asset without templates. The shuffle works on a copy:
    // the asset is shared content and keeps its order for every later fight.
    const RoomTemplateData* GetRandomTemplate() const;
};

} // namespace Cindral::Dungeon::Exploration
