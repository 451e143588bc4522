#pragma once

#include "entities/EntityControllableDataBase.h"

namespace Cindral::Dungeon::Entities {

// The definition of the swarm.
class VexilMiteDataBase : public EntityControllableDataBase {
public:
    // Health of one member of the swarm.
    int miteHealth = 0;

    void Serialize(Brasswick::Engine::Archive& archive) override;
    std::string_view TypeName() const override { return "VexilMiteDataBase"; }
    TYPE GetEntityType() const override { return TYPE::VEXIL_MITE; }
    bool IsTroop() const override { return false; }
};

} // namespace Cindral::Dungeon::Entities
