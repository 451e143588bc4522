#pragma once

#include "framework/GameSystems/AssetLibrary.h"

#include <memory>

namespace Cindral::Dungeon::Entities {
class EntityConfig;
}

namespace Brasswick::Libraries {

// The entities' shared configuration asset; null when the scene names none.
class EntityLibrary : public GameSystems::AssetLibrary<EntityLibrary> {
public:
    EntityLibrary();
    ~EntityLibrary() override;

    std::shared_ptr<Cindral::Dungeon::Entities::EntityConfig> entityConfig;

    void LoadFields(const Engine::FieldReader& fields) override;
};

} // namespace Brasswick::Libraries
