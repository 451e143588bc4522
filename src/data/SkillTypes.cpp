#include "data/DataTypes.h"

#include "data/SkillBehaviourCooldown.h"
#include "data/SkillBehaviourCounter.h"
#include "data/SkillBehaviourIcons.h"
#include "data/SkillBehaviourMainBar.h"
#include "data/SkillBehaviourOpportunityAttack.h"
#include "data/SkillBehaviourOwnerAttributeModifier.h"
#include "data/SkillBehaviourOwnerBuffable.h"
#include "data/SkillBehaviourSound.h"
#include "data/SkillBehaviourTacticalPointCost.h"
#include "data/SkillBehaviourTargetBuffable.h"
#include "data/SkillBehaviourCooldownBrainCanister.h"
#include "data/SkillBehaviourCooldownHealingClaw.h"
#include "data/SkillBehaviourCooldownPrismShield.h"
#include "data/SkillBehaviourCooldownSanctusCanister.h"
#include "data/SkillBehaviourCooldownScanner.h"
#include "data/SkillBehaviourCustomGetDamageToDeal.h"
#include "data/SkillBehaviourOwnerBuffableBeforeAttack.h"
#include "data/SkillBehaviourOwnerBuffableInitialize.h"
#include "data/SkillBehaviourTarget.h"
#include "data/SkillBehaviourTask.h"
#include "data/SkillBehaviourTag.h"
#include "data/SkillBehaviourType.h"
#include "data/SkillBehaviourVessant.h"
// Skill descriptions, info display and use checks.
#include "data/SkillBehaviourDescription.h"
#include "data/SkillBehaviourInfo.h"
#include "data/SkillBehaviourInfoDisplay.h"
#include "data/SkillBehaviourOrbdroneDescription.h"
#include "data/SkillInfoDefault.h"
#include "tasks/attacks/SkillI2LocItem.h"
#include "tasks/attacks/SkillStat.h"

namespace Cindral::Dungeon::Data {

namespace {

// The behaviours a skill asset holds in its slots.
using Skills = DataTypes::Family<SkillBehaviourTag, SkillBehaviourType, SkillBehaviourCooldown, SkillBehaviourTarget,
                                 SkillBehaviourTask, SkillBehaviourCustomGetDamageToDeal,
                                 SkillBehaviourOwnerBuffableBeforeAttack, SkillBehaviourVessant>;
// The enhanced-equipment cooldowns and the buffs a skill gives its owner at initialisation.
using EnhancedSkills = DataTypes::Family<SkillBehaviourCooldownBrainCanister, SkillBehaviourCooldownSanctusCanister,
                                         SkillBehaviourCooldownScanner, SkillBehaviourCooldownHealingClaw,
                                         SkillBehaviourCooldownPrismShield, SkillBehaviourOwnerBuffableInitialize>;
// The presentation, cost, marker, owner-modifier and buff-list slots.
using SkillSlots = DataTypes::Family<SkillBehaviourIcons, SkillBehaviourSound, SkillBehaviourMainBar,
                                     SkillBehaviourTacticalPointCost, SkillBehaviourOpportunityAttack,
                                     SkillBehaviourCounter, SkillBehaviourOwnerAttributeModifier,
                                     SkillBehaviourOwnerBuffable, SkillBehaviourTargetBuffable>;

// Skill descriptions, info display and use checks: the slots, their text items, stat rows and
// the check kinds.
using SkillTexts = DataTypes::Family<SkillBehaviourDescription, SkillBehaviourOrbdroneDescription,
                                     SkillBehaviourInfoDisplay, SkillBehaviourInfo,
                                     SkillInfoDefault, Attacks::SkillI2LocItem, Attacks::SkillStat>;

} // namespace

bool DataTypes::RegisterSkillContent(Brasswick::Engine::ContentRegistry& content)
{
    bool ok = Skills::RegisterContent(content);
    ok = EnhancedSkills::RegisterContent(content) && ok;
    ok = SkillSlots::RegisterContent(content) && ok;
    ok = SkillTexts::RegisterContent(content) && ok;
    return ok;
}

void DataTypes::RegisterSkillSaved(Brasswick::Engine::TypeRegistry& types)
{
    Skills::RegisterSaved(types);
    EnhancedSkills::RegisterSaved(types);
    SkillSlots::RegisterSaved(types);
    SkillTexts::RegisterSaved(types);
}

} // namespace Cindral::Dungeon::Data
