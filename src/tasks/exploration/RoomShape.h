#pragma once

#include "platform/content/ContentAsset.h"

#include <glm/vec2.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace Cindral::Dungeon::Exploration {

// The footprint of a room on the exploration map and the model laid over it.
//   {"type": "RoomShape", "guid": "…", "name": "RoomShape_L", "cells": [[0, 0], [1, 0], [0, 1]],
//    "prefabShape": "Map/RoomModel_L"}
// `cells` are whole offsets from the room's grid position, in the order the room walks them. A
// shape without cells, with a repeated or fractional cell or whose model template is not in
// the content fails the load, naming the asset.
class RoomShape : public Brasswick::Engine::ContentAsset {
public:
    std::vector<glm::vec2> cells;
    std::string prefabShape;

    std::string_view TypeName() const override { return "RoomShape"; }
    void Serialize(Brasswick::Engine::Archive& archive) override;

    // While a content file is read: fails the load when `path` names no template of the
    // content folder (the shapes' model field).
    static void CheckModel(Brasswick::Engine::Archive& archive, const std::string& asset, const std::string& path);
};

} // namespace Cindral::Dungeon::Exploration
