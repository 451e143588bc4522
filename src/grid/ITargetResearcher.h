#pragma once

#include "data/ActionErrorConfig.h"
#include "entities/Faction.h"
#include "framework/rendering/EngineConfig.h"
#include "grid/DamageConstant.h"

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Entities {
class INode;
}

namespace Cindral::Dungeon::Grids {

class AreaRange;
class IHitInfoDamage;
class TargetSearchConstraint;

// The rule a target search applies: whom it may take, from where it looks, in which area, and
// which values a hit carries. Skills carry theirs as content; the shield, the data net, the
// swarm traps and some collection rules build theirs in code.
class ITargetResearcher {
public:
    using RELATION_TYPE = Entities::Faction::RELATION_TYPE;
    using ENVIRONMENT = Brasswick::Rendering::EngineConfig::ENVIRONMENT;
    virtual ~ITargetResearcher() = default;

    // The object behind the rule: the skill targeting rule for skills (which is a researcher
    // itself), else the researcher.
    virtual const ITargetResearcher* Get() const = 0;
    // A candidate passes only when its side's relation to the source's side is listed.
    virtual const std::vector<RELATION_TYPE>& GetTargetRelations() const = 0;
    // Every one must accept the candidate (all are evaluated); null for none.
    virtual const std::vector<std::shared_ptr<TargetSearchConstraint>>* GetConstraints() const = 0;
    virtual bool CanTargetOwner() const = 0;
    virtual bool CanTargetStealth() const = 0;
    // Units of these relations never block the line of sight.
    virtual const std::vector<RELATION_TYPE>& IgnoreNodeControllableRelations() const = 0;
    // NONE: no line-of-sight test; else obstacles at this level and above block.
    virtual ENVIRONMENT GetFovLevel() const = 0;
    virtual bool AllowMovementWhenCover() const = 0;
    virtual bool SearchOnlyOnDefaultSearchPoint() const = 0;
    virtual bool ContainsHitBehaviours(DamageConstant::HIT_BEHAVIOURS behaviour) const = 0;
    // Null for a rule without an area (it finds nothing).
    virtual AreaRange* GetAreaRange() const = 0;
    // The entries a hit applies, in order.
    virtual std::vector<const IHitInfoDamage*> GetValues() const = 0;
    virtual Data::ActionErrorConfig::ERROR CanTarget(Entities::INode* target) const = 0;
};

} // namespace Cindral::Dungeon::Grids
