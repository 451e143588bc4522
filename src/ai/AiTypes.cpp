/*
 * Enters the AI's behaviour nodes and shared variable types in the two registries the caller
 * passes in, each under a string equal to its class name. Register is one straight run of calls:
 * the nodes go to the first registry in groups, then the variable types go to the second. The
 * results are folded into one flag, which is returned at the end. The include list is long because
 * the registered classes are named as template arguments.
 */
#include "ai/AiTypes.h"

// Actions: skills, moves, turns and tree variables
#include "ai/ActionSkillAttack.h"
#include "ai/ActionSkillZephelRifle.h"
#include "ai/ActionSkillFireAttack.h"
#include "ai/ActionSkillNerrowBlasterOverload.h"
#include "ai/ActionSkillNerrowShredderOverload.h"
#include "ai/ActionSkillZorrikCarbine.h"
#include "ai/ActionSkillScorvaneBlasterOthrin.h"
#include "ai/ActionSkillTalvicFlammer.h"
#include "ai/ActionSkillPyrelance.h"
#include "ai/ActionSkillLordMorkhalMelee.h"
#include "ai/ActionSkillLordVelkhorMelee.h"
#include "ai/ActionSkillKyrathiAxeAreaDmgMelee.h"
#include "ai/ActionSkillTargeatable.h"
#include "ai/ActionSkillTargetCollectable.h"
#include "ai/ActionSkillExecutable.h"
#include "ai/ActionSkillTeleport.h"
#include "ai/ActionSkillBrainCanister.h"
#include "ai/ActionSkillMendrixClaw.h"
#include "ai/ActionSkillVisorath.h"
#include "ai/ActionSkillScanner.h"
#include "ai/ActionSkillMove.h"
#include "ai/ActionEndTurn.h"
#include "ai/ActionINodeControllableEndTurn.h"
#include "ai/ActionINodeControllableForceEndTurn.h"
#include "ai/ActionINodeControllableInit.h"
#include "ai/ActionINodeControllableFocus.h"
#include "ai/ActionNodeMitesFocus.h"
#include "ai/ActionSkillSentinelJump.h"
#include "ai/ActionTaskUseSprint.h"
#include "ai/ActionBuffAddMovement.h"
#include "ai/ActionSetBool.h"
#include "ai/ActionSetRandomInt.h"
// Find, side and unit-list nodes
#include "ai/FindFurthestUnitTarget.h"
#include "ai/FindLoneliestTarget.h"
#include "ai/FindMostArmorUnitTarget.h"
#include "ai/GetActiveINodeControllable.h"
#include "ai/GetActiveMites.h"
#include "ai/ActionMitesReinforcement.h"
#include "ai/GetTargetsMitesTrap.h"
#include "ai/GetTargetsMitesTrapWithMove.h"
#include "ai/GetTargetsMitesTrapWithMoveNone.h"
#include "ai/GetActiveVexilLords.h"
#include "ai/SelectNodeCharacter.h"
#include "ai/UnitTargetGetAllActiveEnemies.h"
#include "ai/UnitTargetGetAllRevivable.h"
#include "ai/UnitTargetPopTargetFromTargetList.h"
#include "ai/UnitTargetSortTargetListByDistance.h"
#include "ai/UnitTargetSortTargetListForgewrightPriority.h"
#include "ai/UnitTargetSortTargetListLowestHP.h"
#include "ai/UnitTargetSortTargetListRandom.h"

#include "ai/ConditionalSetPlayer.h"
// Conditions
#include "ai/CanPlayINodeControllable.h"
#include "ai/CanDoUtilityAction.h"
#include "ai/CancelIfVulnerableToOpportunity.h"
#include "ai/INodeDestroyableHasRevive.h"
#include "ai/HasBuffMorvaneInfiltratorStealth.h"
#include "ai/HasBuffStealth.h"
#include "ai/EquipmentIsUsable.h"
#include "ai/RequireNodeMitesNumber.h"
#include "ai/RavagerHasWeaponLoaded.h"
#include "ai/RavagerHeavyHasWeaponLoaded.h"
#include "ai/OrrivaxActivated.h"
#include "ai/LordQuthranActivated.h"
#include "ai/LordTirzhelActivated.h"
#include "ai/AshbaradInBattlefield.h"
#include "ai/LordSethnarActivated.h"
#include "ai/OrrivaxTurnEntityType.h"
#include "ai/CanExecute.h"
#include "ai/CanExecuteSkillQuickMetalWall.h"
#include "ai/CanExecuteSkillQuickMetalRandom.h"
#include "ai/CanExecuteSkillRekindlingOrb.h"
#include "ai/RequireMiteTrap.h"
#include "ai/HasRaggantBleedingTarget.h"
#include "ai/HasTarget.h"
#include "ai/HasTargetInRange.h"
#include "ai/UnitTargetHasMeleeWeapon.h"
#include "ai/UnitTargetCompareAttribute.h"
// Plan filters and select nodes
#include "ai/ChooseTarget.h"
#include "ai/ChooseSkillTarget.h"
#include "ai/ChooseRaggantTarget.h"
#include "ai/ChooseNerrowBlasterOverloadTarget.h"
#include "ai/ChooseNerrowShredderOverloadTarget.h"
#include "ai/ChooseZorrikCarbineTarget.h"
#include "ai/SelectTarget.h"
#include "ai/SelectClosestTarget.h"
#include "ai/SelectFurthestTarget.h"
#include "ai/SelectClosestTargetWithMove.h"
#include "ai/SelectHighestLifeTarget.h"
#include "ai/SelectLowestLifeTarget.h"
#include "ai/SelectMostArmorTarget.h"
#include "ai/SelectMaxTarget.h"
#include "ai/SelectRandomTarget.h"
#include "ai/SelectBestCollectableTarget.h"
#include "ai/SelectClosestMiteTrap.h"
#include "ai/SelectLoneliestTarget.h"
#include "ai/SelectLoneliestTargetFromAll.h"
#include "ai/SelectSafestTarget.h"
#include "ai/SelectUnitTarget.h"
#include "ai/SelectClosestToTarget.h"
#include "ai/SelectEscapeForgewrightTarget.h"
#include "ai/SelectClosestTargetAndClosestMove.h"
#include "ai/SelectFurthestTargetAndClosestMove.h"
#include "ai/SelectClosestTargetMaxMoveRange.h"
#include "ai/SelectFurthestTargetMaxMoveRange.h"
#include "ai/SelectHighestLifeTargetMaxMoveRange.h"
#include "ai/SelectLowestLifeTargetMaxMoveRange.h"
#include "ai/SelectSkillMostImpactTargetWithMove.h"
#include "ai/SelectSkillMostImpactSafestTargetWithMove.h"
// End of plan filters and select nodes
#include "ai/GetTargetsInRangeWithMoveSkill.h"
#include "ai/GetTargetsWithMoveNone.h"
#include "ai/GetTargetsInRangeSkill.h"
#include "ai/GetTargetsCollectableInRangeSkill.h"
#include "ai/GetTargetsInRangeSkillCone.h"
#include "ai/GetTargetsInRangeSkillPyrelance.h"
#include "ai/GetTargetsInRangeSkillAllTiles.h"
#include "ai/GetTargetsInMoveRange.h"
#include "ai/GetTargetsCollectableInRangeWithMoveSkill.h"
#include "ai/GetTargetsInRangeWithMoveSkillCone.h"
#include "ai/GetTargetsInRangeWithMoveSkillPyrelance.h"
#include "ai/GetAllyTargetsWithMoveNone.h"
#include "ai/GetRandomTargetsInRangeWithMoveNone.h"
#include "ai/GetTargetsOrrivaxWithMoveNone.h"
#include "ai/MiteDestination.h"
#include "ai/SharedListINodeDestroyable.h"
#include "ai/SharedListMiteDestination.h"
#include "ai/SharedListTargetAction.h"
#include "ai/SharedMiteDestination.h"
#include "ai/SharedTargetAction.h"
#include "ai/UntilTargetListEmptyOrSuccess.h"
#include "entities/INodeDestroyable.h"
#include "grid/TargetAction.h"
#include "platform/behaviour/BehaviourNodeRegistry.h"
#include "platform/behaviour/SharedVariableKinds.h"

namespace Cindral::Dungeon::AI {

// Adding a node takes two edits: its header above and a line in here. Without the header the build
// stops, since the template argument is undeclared. Without the line the build still passes, but
// this function does not give the registry that name.
bool AiTypes::Register(Brasswick::Engine::BehaviourNodeRegistry& nodes, Brasswick::Engine::SharedVariableKinds& kinds)
{
    // Starts true and can only go down: with the results true, false, true it stays 1, then
    // becomes 1 & 0 = 0, then 0 & 1 = 0. A later success cannot hide an earlier refusal.
    bool ok = true;
    // The right side of &= is evaluated even when ok is already false, so one failed registration
    // does not stop those after it; ok = ok && ... would skip them. The operator is bitwise and
    // relies on results of 0 or 1: an int result of 2 would give 1 & 2 = 0 and count as a failure.
    ok &= nodes.Register<ConditionalSetPlayer>("ConditionalSetPlayer");
    ok &= nodes.Register<UntilTargetListEmptyOrSuccess>("UntilTargetListEmptyOrSuccess");

    // Conditions
    ok &= nodes.Register<CanPlayINodeControllable>("CanPlayINodeControllable");
    // The compiler checks the type argument but not the string, so the two have to be kept equal
    // by hand. A copied line with only one half changed still compiles, and pairs a class with
    // another class's name.
    ok &= nodes.Register<CanDoUtilityAction>("CanDoUtilityAction");
    ok &= nodes.Register<CancelIfVulnerableToOpportunity>("CancelIfVulnerableToOpportunity");
    ok &= nodes.Register<INodeDestroyableHasRevive>("INodeDestroyableHasRevive");
    ok &= nodes.Register<HasBuffMorvaneInfiltratorStealth>("HasBuffMorvaneInfiltratorStealth");
    ok &= nodes.Register<HasBuffStealth>("HasBuffStealth");
    ok &= nodes.Register<EquipmentIsUsable>("EquipmentIsUsable");
    ok &= nodes.Register<RequireNodeMitesNumber>("RequireNodeMitesNumber");
    ok &= nodes.Register<RavagerHasWeaponLoaded>("RavagerHasWeaponLoaded");
    ok &= nodes.Register<RavagerHeavyHasWeaponLoaded>("RavagerHeavyHasWeaponLoaded");
    ok &= nodes.Register<OrrivaxActivated>("OrrivaxActivated");
    ok &= nodes.Register<LordQuthranActivated>("LordQuthranActivated");
    ok &= nodes.Register<LordTirzhelActivated>("LordTirzhelActivated");
    ok &= nodes.Register<AshbaradInBattlefield>("AshbaradInBattlefield");
    ok &= nodes.Register<LordSethnarActivated>("LordSethnarActivated");
    ok &= nodes.Register<OrrivaxTurnEntityType>("OrrivaxTurnEntityType");
    ok &= nodes.Register<CanExecute>("CanExecute");
    ok &= nodes.Register<CanExecuteSkillQuickMetalWall>("CanExecuteSkillQuickMetalWall");
    ok &= nodes.Register<CanExecuteSkillQuickMetalRandom>("CanExecuteSkillQuickMetalRandom");
    ok &= nodes.Register<CanExecuteSkillRekindlingOrb>("CanExecuteSkillRekindlingOrb");
    ok &= nodes.Register<RequireMiteTrap>("RequireMiteTrap");
    ok &= nodes.Register<HasRaggantBleedingTarget>("HasRaggantBleedingTarget");
    ok &= nodes.Register<HasTarget>("HasTarget");
    ok &= nodes.Register<HasTargetInRange>("HasTargetInRange");
    ok &= nodes.Register<UnitTargetHasMeleeWeapon>("UnitTargetHasMeleeWeapon");
    ok &= nodes.Register<UnitTargetCompareAttribute>("UnitTargetCompareAttribute");

    // Find, side and unit-list nodes
    ok &= nodes.Register<FindFurthestUnitTarget>("FindFurthestUnitTarget");
    // No call here takes a value from an earlier one: ok is only accumulated and never read to
    // decide what is registered next.
    ok &= nodes.Register<FindMostArmorUnitTarget>("FindMostArmorUnitTarget");
    ok &= nodes.Register<FindLoneliestTarget>("FindLoneliestTarget");
    ok &= nodes.Register<GetActiveINodeControllable>("GetActiveINodeControllable");
    ok &= nodes.Register<GetActiveVexilLords>("GetActiveVexilLords");
    ok &= nodes.Register<GetActiveMites>("GetActiveMites");
    ok &= nodes.Register<SelectNodeCharacter>("SelectNodeCharacter");
    ok &= nodes.Register<UnitTargetGetAllActiveEnemies>("UnitTargetGetAllActiveEnemies");
    ok &= nodes.Register<UnitTargetGetAllRevivable>("UnitTargetGetAllRevivable");
    ok &= nodes.Register<UnitTargetSortTargetListByDistance>("UnitTargetSortTargetListByDistance");
    ok &= nodes.Register<UnitTargetSortTargetListLowestHP>("UnitTargetSortTargetListLowestHP");
    ok &= nodes.Register<UnitTargetSortTargetListForgewrightPriority>("UnitTargetSortTargetListForgewrightPriority");
    ok &= nodes.Register<UnitTargetSortTargetListRandom>("UnitTargetSortTargetListRandom");
    ok &= nodes.Register<UnitTargetPopTargetFromTargetList>("UnitTargetPopTargetFromTargetList");

    // Plan filters and select nodes
    ok &= nodes.Register<ChooseTarget>("ChooseTarget");
    ok &= nodes.Register<ChooseSkillTarget>("ChooseSkillTarget");
    ok &= nodes.Register<ChooseRaggantTarget>("ChooseRaggantTarget");
    ok &= nodes.Register<ChooseNerrowBlasterOverloadTarget>("ChooseNerrowBlasterOverloadTarget");
    ok &= nodes.Register<ChooseNerrowShredderOverloadTarget>("ChooseNerrowShredderOverloadTarget");
    ok &= nodes.Register<ChooseZorrikCarbineTarget>("ChooseZorrikCarbineTarget");
    ok &= nodes.Register<SelectTarget>("SelectTarget");
    ok &= nodes.Register<SelectClosestTarget>("SelectClosestTarget");
    ok &= nodes.Register<SelectFurthestTarget>("SelectFurthestTarget");
    ok &= nodes.Register<SelectClosestTargetWithMove>("SelectClosestTargetWithMove");
    ok &= nodes.Register<SelectHighestLifeTarget>("SelectHighestLifeTarget");
    ok &= nodes.Register<SelectLowestLifeTarget>("SelectLowestLifeTarget");
    ok &= nodes.Register<SelectMostArmorTarget>("SelectMostArmorTarget");
    ok &= nodes.Register<SelectMaxTarget>("SelectMaxTarget");
    ok &= nodes.Register<SelectRandomTarget>("SelectRandomTarget");
    ok &= nodes.Register<SelectBestCollectableTarget>("SelectBestCollectableTarget");
    ok &= nodes.Register<SelectClosestMiteTrap>("SelectClosestMiteTrap");
    // The three GetTargetsMitesTrap nodes and ActionMitesReinforcement are registered here, among
    // the Select nodes, while their headers stand with the find and side nodes above. A maintainer
    // looking for them in the search or action groups below will not find them there.
    ok &= nodes.Register<GetTargetsMitesTrap>("GetTargetsMitesTrap");
    ok &= nodes.Register<GetTargetsMitesTrapWithMove>("GetTargetsMitesTrapWithMove");
    ok &= nodes.Register<GetTargetsMitesTrapWithMoveNone>("GetTargetsMitesTrapWithMoveNone");
    ok &= nodes.Register<ActionMitesReinforcement>("ActionMitesReinforcement");
    ok &= nodes.Register<SelectLoneliestTarget>("SelectLoneliestTarget");
    ok &= nodes.Register<SelectLoneliestTargetFromAll>("SelectLoneliestTargetFromAll");
    ok &= nodes.Register<SelectSafestTarget>("SelectSafestTarget");
    ok &= nodes.Register<SelectUnitTarget>("SelectUnitTarget");
    ok &= nodes.Register<SelectClosestToTarget>("SelectClosestToTarget");
    ok &= nodes.Register<SelectEscapeForgewrightTarget>("SelectEscapeForgewrightTarget");
    // Many names in this group differ by one word, such as Closest and Furthest, or by their
    // ending, such as AndClosestMove and MaxMoveRange. If two strings were exchanged, both would
    // still be unique, so a test for duplicate names could not notice it.
    ok &= nodes.Register<SelectClosestTargetAndClosestMove>("SelectClosestTargetAndClosestMove");
    ok &= nodes.Register<SelectFurthestTargetAndClosestMove>("SelectFurthestTargetAndClosestMove");
    ok &= nodes.Register<SelectClosestTargetMaxMoveRange>("SelectClosestTargetMaxMoveRange");
    ok &= nodes.Register<SelectFurthestTargetMaxMoveRange>("SelectFurthestTargetMaxMoveRange");
    ok &= nodes.Register<SelectHighestLifeTargetMaxMoveRange>("SelectHighestLifeTargetMaxMoveRange");
    ok &= nodes.Register<SelectLowestLifeTargetMaxMoveRange>("SelectLowestLifeTargetMaxMoveRange");
    ok &= nodes.Register<SelectSkillMostImpactTargetWithMove>("SelectSkillMostImpactTargetWithMove");
    ok &= nodes.Register<SelectSkillMostImpactSafestTargetWithMove>("SelectSkillMostImpactSafestTargetWithMove");
    // Plan searches with moves.
    ok &= nodes.Register<GetTargetsInRangeWithMoveSkill>("GetTargetsInRangeWithMoveSkill");
    ok &= nodes.Register<GetTargetsWithMoveNone>("GetTargetsWithMoveNone");
    // Forms with and without WithMove are separate classes with separate entries:
    // GetTargetsInRangeSkill and GetTargetsInRangeWithMoveSkill, and likewise the Cone, Pyrelance
    // and Collectable forms. AllTiles is registered only in the form without WithMove.
    ok &= nodes.Register<GetTargetsInRangeSkill>("GetTargetsInRangeSkill");
    ok &= nodes.Register<GetTargetsCollectableInRangeSkill>("GetTargetsCollectableInRangeSkill");
    ok &= nodes.Register<GetTargetsInRangeSkillCone>("GetTargetsInRangeSkillCone");
    ok &= nodes.Register<GetTargetsInRangeSkillPyrelance>("GetTargetsInRangeSkillPyrelance");
    ok &= nodes.Register<GetTargetsInRangeSkillAllTiles>("GetTargetsInRangeSkillAllTiles");
    ok &= nodes.Register<GetTargetsInMoveRange>("GetTargetsInMoveRange");
    ok &= nodes.Register<GetTargetsCollectableInRangeWithMoveSkill>("GetTargetsCollectableInRangeWithMoveSkill");
    ok &= nodes.Register<GetTargetsInRangeWithMoveSkillCone>("GetTargetsInRangeWithMoveSkillCone");
    ok &= nodes.Register<GetTargetsInRangeWithMoveSkillPyrelance>("GetTargetsInRangeWithMoveSkillPyrelance");
    ok &= nodes.Register<GetAllyTargetsWithMoveNone>("GetAllyTargetsWithMoveNone");
    ok &= nodes.Register<GetRandomTargetsInRangeWithMoveNone>("GetRandomTargetsInRangeWithMoveNone");
    ok &= nodes.Register<GetTargetsOrrivaxWithMoveNone>("GetTargetsOrrivaxWithMoveNone");


    // Actions: skills, moves, turns and tree variables
    ok &= nodes.Register<ActionSkillAttack>("ActionSkillAttack");
    // ActionSkillZephelRifle, ActionSkillNerrowShredderOverload, ActionSkillZorrikCarbine and
    // ActionSkillScorvaneBlasterOthrin build their attacks through WeaponAim::GetTask and differ
    // there only in the aiming type they name. A change to that template reaches all of them.
    ok &= nodes.Register<ActionSkillZephelRifle>("ActionSkillZephelRifle");
    ok &= nodes.Register<ActionSkillFireAttack>("ActionSkillFireAttack");
    ok &= nodes.Register<ActionSkillNerrowBlasterOverload>("ActionSkillNerrowBlasterOverload");
    ok &= nodes.Register<ActionSkillNerrowShredderOverload>("ActionSkillNerrowShredderOverload");
    ok &= nodes.Register<ActionSkillZorrikCarbine>("ActionSkillZorrikCarbine");
    ok &= nodes.Register<ActionSkillScorvaneBlasterOthrin>("ActionSkillScorvaneBlasterOthrin");
    // The double m belongs to the registered string, while the aiming task this node creates is
    // spelled TaskSkillTalvicFlamerPrepare. A text search for one spelling misses the other.
    ok &= nodes.Register<ActionSkillTalvicFlammer>("ActionSkillTalvicFlammer");
    // ActionSkillPyrelance and ActionSkillTalvicFlammer derive from ActionSkillAttack, which is
    // registered as a node too. The entries are independent: registering the base does not bring
    // in the derived classes, so each needs its own line.
    ok &= nodes.Register<ActionSkillPyrelance>("ActionSkillPyrelance");
    ok &= nodes.Register<ActionSkillLordMorkhalMelee>("ActionSkillLordMorkhalMelee");
    ok &= nodes.Register<ActionSkillLordVelkhorMelee>("ActionSkillLordVelkhorMelee");
    ok &= nodes.Register<ActionSkillKyrathiAxeAreaDmgMelee>("ActionSkillKyrathiAxeAreaDmgMelee");
    // The spelling Targeatable is shared by the class, its header and this string. Renaming the
    // class leaves the string as it was; changing the string changes the name the node is
    // registered under, and whatever uses the old name has to follow.
    ok &= nodes.Register<ActionSkillTargeatable>("ActionSkillTargeatable");
    // Not interchangeable with the entry above: that node runs the skill's attack execution on the
    // plan's destroyable target, this one the skill's plain execution on the plan's collectable
    // target.
    ok &= nodes.Register<ActionSkillTargetCollectable>("ActionSkillTargetCollectable");
    ok &= nodes.Register<ActionSkillExecutable>("ActionSkillExecutable");
    // ActionSkillTeleport and ActionSkillSentinelJump both take the unit to the plan's
    // destination, but by different tasks. This one uses the execution the skill provides and
    // fails if that is no teleport; the jump creates its own TaskSkillSentinelJumpExecute and does
    // not ask the skill for one.
    ok &= nodes.Register<ActionSkillTeleport>("ActionSkillTeleport");
    ok &= nodes.Register<ActionSkillBrainCanister>("ActionSkillBrainCanister");
    ok &= nodes.Register<ActionSkillMendrixClaw>("ActionSkillMendrixClaw");
    // ActionSkillVisorath and ActionSkillScanner create a fixed task class and pass the skill to
    // it as an argument. Giving either node another skill therefore does not change which task
    // class runs, unlike the nodes that ask the skill for its execution.
    ok &= nodes.Register<ActionSkillVisorath>("ActionSkillVisorath");
    ok &= nodes.Register<ActionSkillScanner>("ActionSkillScanner");
    ok &= nodes.Register<ActionSkillMove>("ActionSkillMove");
    ok &= nodes.Register<ActionEndTurn>("ActionEndTurn");
    ok &= nodes.Register<ActionINodeControllableEndTurn>("ActionINodeControllableEndTurn");
    ok &= nodes.Register<ActionINodeControllableForceEndTurn>("ActionINodeControllableForceEndTurn");
    ok &= nodes.Register<ActionINodeControllableInit>("ActionINodeControllableInit");
    ok &= nodes.Register<ActionINodeControllableFocus>("ActionINodeControllableFocus");
    ok &= nodes.Register<ActionBuffAddMovement>("ActionBuffAddMovement");
    ok &= nodes.Register<ActionSetBool>("ActionSetBool");
    ok &= nodes.Register<ActionSetRandomInt>("ActionSetRandomInt");
    ok &= nodes.Register<ActionSkillSentinelJump>("ActionSkillSentinelJump");
    ok &= nodes.Register<ActionTaskUseSprint>("ActionTaskUseSprint");
    ok &= nodes.Register<ActionNodeMitesFocus>("ActionNodeMitesFocus");

    // Variable types go to kinds, not to nodes. Their results land in the same flag, so the return
    // value does not tell which of the two registries refused an entry.
    ok &= kinds.Register<SharedTargetAction>("SharedTargetAction");
    ok &= kinds.Register<SharedListTargetAction>("SharedListTargetAction");
    // Registered as a list only, whereas the target action and mite destination types each have a
    // single form and a list form.
    ok &= kinds.Register<SharedListINodeDestroyable>("SharedListINodeDestroyable");
    ok &= kinds.Register<SharedMiteDestination>("SharedMiteDestination");
    ok &= kinds.Register<SharedListMiteDestination>("SharedListMiteDestination");
    // By now every call has been made, whatever the results. False means that at least one
    // returned false, without saying which; the other entries stay, since nothing here removes
    // them.
    return ok;
}

} // namespace Cindral::Dungeon::AI
