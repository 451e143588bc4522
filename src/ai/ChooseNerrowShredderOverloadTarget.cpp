#include "ai/ChooseNerrowShredderOverloadTarget.h"

#include "ai/PlanParts.h"
#include "ai/SplashCount.h"
#include "entities/Faction.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeSkillable.h"
#include "platform/behaviour/BehaviourFieldReader.h"

namespace Cindral::Dungeon::AI {

void ChooseNerrowShredderOverloadTarget::LoadFields(const Brasswick::Engine::BehaviourFieldReader& fields)
{
    ChooseSkillTarget::LoadFields(fields);
    minTargetInSplash = fields.Fields().GetInt("minTargetInSplash", 0);
}

bool ChooseNerrowShredderOverloadTarget::CheckTarget(const Grids::TargetAction& plan)
{
    Entities::INodeDestroyable* target = PlanParts::Target(plan);
    Entities::INodeSkillable* unit = nodeSkillable.Get();
    if (!target || !unit || !skill) return false;
    return SplashCount::Count(*unit, *skill, *target, [](const Entities::Faction& faction) {
        return faction.type == Entities::Faction::TYPE::CINDRAL;
    }) >= minTargetInSplash;
}

} // namespace Cindral::Dungeon::AI
