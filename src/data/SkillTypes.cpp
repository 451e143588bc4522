#include "data/DataTypes.h"

#include "data/SkillBehaviourCooldown.h"
#include "data/SkillBehaviourCustomGetDamageToDeal.h"
#include "data/SkillBehaviourOwnerBuffableBeforeAttack.h"
#include "data/SkillBehaviourTarget.h"
#include "data/SkillBehaviourTask.h"
#include "data/SkillBehaviourTag.h"
#include "data/SkillBehaviourType.h"

namespace Cindral::Dungeon::Data {

namespace {

// The behaviours a skill asset holds in its slots.
using Skills = DataTypes::Family<SkillBehaviourTag, SkillBehaviourType, SkillBehaviourCooldown, SkillBehaviourTarget,
                                 SkillBehaviourTask, SkillBehaviourCustomGetDamageToDeal,
                                 SkillBehaviourOwnerBuffableBeforeAttack>;

} // namespace

bool DataTypes::RegisterSkillContent(Brasswick::Engine::ContentRegistry& content)
{
    return Skills::RegisterContent(content);
}

void DataTypes::RegisterSkillSaved(Brasswick::Engine::TypeRegistry& types)
{
    Skills::RegisterSaved(types);
}

} // namespace Cindral::Dungeon::Data
