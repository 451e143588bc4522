#pragma once

#include "platform/content/ContentAsset.h"

namespace Cindral::Dungeon::Entities {

// The entity configuration held by the entity library; it has no fields of its own.
class EntityConfig : public Brasswick::Engine::ContentAsset {
public:
    std::string_view TypeName() const override { return "EntityConfig"; }
};

} // namespace Cindral::Dungeon::Entities
