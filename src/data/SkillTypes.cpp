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
// The check kinds of single skills.
#include "data/SkillEscapeInfo.h"
#include "data/SkillGeneratorExplodeInfo.h"
#include "data/SkillRapidFireInfo.h"
#include "data/SkillQuickMetalInfo.h"
#include "data/SkillMoveInfo.h"
#include "data/SkillBlinkShiftInfo.h"
#include "data/SkillProvocationInfo.h"
#include "data/SkillSpotLightInfo.h"
#include "data/SkillShadowWalkInfo.h"
#include "data/SkillPrismFieldGeneratorInfo.h"
#include "data/SkillSanctusCanisterInfo.h"
#include "data/SkillMitesFeederMandiblesInfo.h"
#include "data/SkillOrbdroneRecallInfo.h"
#include "data/SkillCrawlithSpawnMiteInfo.h"
#include "data/SkillAssistInfo.h"
#include "data/SkillCleanseInfo.h"
#include "data/SkillDefensiveMatrixInfo.h"
#include "data/SkillTallowainHealInfo.h"
#include "data/SkillNerrowBlasterOverloadInfo.h"
#include "data/SkillNerrowShredderOverloadInfo.h"
#include "data/SkillZorrikCarbineInfo.h"
#include "data/SkillHealingClawInfo.h"
#include "data/SkillMitesHealInfo.h"
#include "data/SkillOverZealousInfo.h"
#include "data/SkillReinforcementInfo.h"
#include "data/SkillSwapInfo.h"
#include "data/SkillKyrathiRestorationProtocolInfo.h"
#include "data/SkillI2LocItem.h"
#include "data/SkillStat.h"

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

// The check kinds of single skills: those that add a condition to executing, and those that
// restrict targets or offering.
using SkillExecuteChecks = DataTypes::Family<SkillEscapeInfo, SkillGeneratorExplodeInfo, SkillRapidFireInfo,
                                             SkillQuickMetalInfo, SkillMoveInfo, SkillBlinkShiftInfo,
                                             SkillProvocationInfo, SkillSpotLightInfo, SkillShadowWalkInfo,
                                             SkillPrismFieldGeneratorInfo, SkillSanctusCanisterInfo,
                                             SkillMitesFeederMandiblesInfo, SkillOrbdroneRecallInfo,
                                             SkillCrawlithSpawnMiteInfo>;
using SkillTargetChecks = DataTypes::Family<SkillAssistInfo, SkillCleanseInfo, SkillDefensiveMatrixInfo,
                                            SkillTallowainHealInfo, SkillNerrowBlasterOverloadInfo,
                                            SkillNerrowShredderOverloadInfo, SkillZorrikCarbineInfo,
                                            SkillHealingClawInfo, SkillMitesHealInfo, SkillOverZealousInfo,
                                            SkillReinforcementInfo, SkillSwapInfo,
                                            SkillKyrathiRestorationProtocolInfo>;

} // namespace

bool DataTypes::RegisterSkillContent(Brasswick::Engine::ContentRegistry& content)
{
    bool ok = Skills::RegisterContent(content);
    ok = EnhancedSkills::RegisterContent(content) && ok;
    ok = SkillSlots::RegisterContent(content) && ok;
    ok = SkillTexts::RegisterContent(content) && ok;
    // The check kinds of single skills.
    ok = SkillExecuteChecks::RegisterContent(content) && ok;
    ok = SkillTargetChecks::RegisterContent(content) && ok;
    return ok;
}

void DataTypes::RegisterSkillSaved(Brasswick::Engine::TypeRegistry& types)
{
    Skills::RegisterSaved(types);
    EnhancedSkills::RegisterSaved(types);
    SkillSlots::RegisterSaved(types);
    SkillTexts::RegisterSaved(types);
    // The check kinds of single skills.
    SkillExecuteChecks::RegisterSaved(types);
    SkillTargetChecks::RegisterSaved(types);
}

} // namespace Cindral::Dungeon::Data
