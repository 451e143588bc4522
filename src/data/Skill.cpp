#include "data/Skill.h"

#include "data/IAttributeConstraint.h"
#include "data/SkillBehaviourCooldown.h"
#include "data/SkillBehaviourCustomGetDamageToDeal.h"
#include "data/SkillBehaviourOwnerBuffableBeforeAttack.h"
#include "data/SkillBehaviourOwnerBuffableInitialize.h"
#include "data/SkillBehaviourTarget.h"
#include "data/SkillBehaviourTask.h"
#include "data/SkillBehaviourTag.h"
#include "data/SkillBehaviourType.h"
#include "data/SkillBehaviourVessant.h"
#include "platform/serialization/Archive.h"

#include <initializer_list>

namespace Cindral::Dungeon::Data {

Skill::Skill() = default;
Skill::~Skill() = default;

std::vector<std::shared_ptr<SkillBehaviour>> Skill::GetBehaviours() const
{
    std::vector<std::shared_ptr<SkillBehaviour>> held;
    for (std::shared_ptr<SkillBehaviour> slot :
         std::initializer_list<std::shared_ptr<SkillBehaviour>>{tag, type, cooldown, target, task, customDamage,
                                                                ownerBuffableBeforeAttack, ownerBuffableInitialize, vessant}) {
        if (slot) held.push_back(std::move(slot));
    }
    return held;
}

void Skill::Serialize(Brasswick::Engine::Archive& archive)
{
    ContentAsset::Serialize(archive);
    archive.Field("tag", tag);
    archive.Field("skillType", type);
    archive.Field("cooldown", cooldown);
    archive.Field("target", target);
    archive.Field("task", task);
    archive.Field("customDamage", customDamage);
    archive.Field("ownerBuffableBeforeAttack", ownerBuffableBeforeAttack);
    archive.Field("ownerBuffableInitialize", ownerBuffableInitialize);
    archive.Field("vessant", vessant);
    archive.Field("attributes", attributes);
    archive.Field("constraints", constraints);
}

} // namespace Cindral::Dungeon::Data
