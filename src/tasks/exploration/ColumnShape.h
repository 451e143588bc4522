#pragma once

#include "platform/content/ContentAsset.h"

#include <string>
#include <string_view>

namespace Cindral::Dungeon::Exploration {

// A column model that stands on every "locator" of a room model.
//   {"type": "ColumnShape", "guid": "…", "name": "ColumnShape_Plain", "prefabShape": "Map/Column_Plain"}
// A model template that is not in the content fails the load, naming the asset.
class ColumnShape : public Brasswick::Engine::ContentAsset {
public:
    std::string prefabShape;

    std::string_view TypeName() const override { return "ColumnShape"; }
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Exploration
