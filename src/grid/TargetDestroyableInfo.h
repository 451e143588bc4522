#pragma once

#include "grid/TargetInfo.h"

#include <memory>
#include <optional>
#include <vector>

namespace Cindral::Dungeon::Data {
class IEquipment;
class ISkill;
}

namespace Cindral::Dungeon::Entities {
class INodeDestroyable;
class INodeSkillable;
}

namespace Cindral::Dungeon::Grids {

class IHitInfoDamage;

// A destroyable target of an attack, heal or ability: the record every hit is built from.
class TargetDestroyableInfo : public TargetInfo<Entities::INodeSkillable, Entities::INodeDestroyable> {
public:
    // Built outside any search: aims at the target's position, no rule until one is set.
    TargetDestroyableInfo(Entities::INodeSkillable* source, Entities::INodeDestroyable* target);
    // As a search builds it; a target with a default hit point is then aimed at that point,
    // whatever point was drawn.
    TargetDestroyableInfo(Entities::INodeSkillable* source, GridNode* searchNode, Entities::INodeDestroyable* target,
                          const std::vector<glm::vec3>& relativePoints);
    ~TargetDestroyableInfo() override;

    // Entries that replace the rule's values.
    void OverrideDamages(std::vector<std::shared_ptr<const IHitInfoDamage>> damages);
    // The overriding entries when set, else the rule's values; none without either. Nulls are
    // left out.
    std::vector<const IHitInfoDamage*> GetDamages() const;
    // The skill of the rule when the rule is a skill's targeting rule, else null.
    Data::ISkill* GetSkill() const;
    // That skill's item, or null.
    Data::IEquipment* GetEquipment() const;

private:
    std::optional<std::vector<std::shared_ptr<const IHitInfoDamage>>> overridedDamages;
};

} // namespace Cindral::Dungeon::Grids
