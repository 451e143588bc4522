#include "ai/ChooseZorrikCarbineTarget.h"

#include "ai/PlanParts.h"
#include "ai/SplashCount.h"
#include "entities/Faction.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeSkillable.h"
#include "entities/Player.h"
#include "platform/behaviour/BehaviourFieldReader.h"

namespace Cindral::Dungeon::AI {

void ChooseZorrikCarbineTarget::LoadFields(const Brasswick::Engine::BehaviourFieldReader& fields)
{
    ChooseSkillTarget::LoadFields(fields);
    minTargetInSplash = fields.Fields().GetInt("minTargetInSplash", 0);
}

bool ChooseZorrikCarbineTarget::CheckTarget(const Grids::TargetAction& plan)
{
    Entities::INodeDestroyable* target = PlanParts::Target(plan);
    Entities::INodeSkillable* unit = nodeSkillable.Get();
    if (!target || !unit || !skill) return false;
    const auto side = unit->GetPlayer();
    const Entities::Faction* own = side ? side->Faction().get() : nullptr;
    return SplashCount::Count(*unit, *skill, *target, [own](const Entities::Faction& faction) {
        return !own || faction.type != own->type;
    }) >= minTargetInSplash;
}

} // namespace Cindral::Dungeon::AI
