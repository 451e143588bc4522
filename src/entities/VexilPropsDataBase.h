#pragma once

#include "entities/EntityDataBase.h"

namespace Cindral::Dungeon::Entities {

// The definition of the enemy prop.
class VexilPropsDataBase : public EntityDataBase {
public:
    std::string_view TypeName() const override { return "VexilPropsDataBase"; }
    TYPE GetEntityType() const override { return TYPE::VEXIL_PROPS; }
    bool IsTroop() const override { return false; }

    // Whether the life is one a decoration can stand with: at least 1 health.
    bool HasLife() const { return life.hpMax >= 1; }

    // The base fields; a content file without a "life" of at least 1 health is a load error.
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Entities
