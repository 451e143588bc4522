#pragma once

#include "entities/EntityDataBase.h"
#include "platform/content/ContentAsset.h"

#include <map>
#include <memory>

namespace Cindral::Dungeon::Entities {

class EntityControllableDataBase;

// The enemy side's definition of each kind, for the screens that show a mission's enemies and
// their rewards.
class VexilsConfig : public Brasswick::Engine::ContentAsset {
public:
    VexilsConfig();
    ~VexilsConfig() override;

    std::map<EntityDataBase::TYPE, std::shared_ptr<EntityControllableDataBase>> vexils;

    std::string_view TypeName() const override { return "VexilsConfig"; }
    void Serialize(Brasswick::Engine::Archive& archive) override;
    // A kind whose definition is missing would show as unknown.
    bool RequiresResolvedReferences() const override { return true; }

    // The definition of that kind, or null when the kind is absent or has none.
    std::shared_ptr<EntityControllableDataBase> GetConfig(EntityDataBase::TYPE type) const;
};

} // namespace Cindral::Dungeon::Entities
