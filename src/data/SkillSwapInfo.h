#pragma once

#include "data/SkillInfoDefault.h"
#include "entities/EntityDataBase.h"

#include <vector>

namespace Cindral::Dungeon::Data {

// The swap: a unit whose entity type is one the skill lists.
class SkillSwapInfo : public SkillInfoDefault {
public:
    // The entity types a target may have.
    std::vector<Entities::EntityDataBase::TYPE> allowedTypes;

    // "allowedTypes"; a value that names no entity type refuses the file.
    void Serialize(Brasswick::Engine::Archive& archive) override;

protected:
    using SkillInfo::CanTarget;
    ActionErrorConfig::ERROR CanTarget(Entities::INodeDestroyable* target) const override;
};

} // namespace Cindral::Dungeon::Data
