#pragma once

#include "ai/ConditionalINodeSkillable.h"
#include "data/SkillBehaviourTag.h"

#include <memory>

namespace Cindral::Dungeon::Data {
class ISkill;
}

namespace Cindral::Dungeon::AI {

// Whether the item behind the unit's skill of `skillTag` still works: it fails only on a
// breakable item that is broken; a skill without an item, or an item that cannot break, passes.
class EquipmentIsUsable : public ConditionalINodeSkillable {
public:
    void LoadFields(const Brasswick::Engine::BehaviourFieldReader& fields) override;

    Data::SkillBehaviourTag::TAG skillTag{};

protected:
    void OnStart() override;
    Brasswick::Engine::TaskStatus OnUpdate() override;

    std::shared_ptr<Data::ISkill> skill;
};

} // namespace Cindral::Dungeon::AI
