/*
 * Decides whether a skill may be used and executed, returning the first error met or NONE.
 * CanExecute runs CanUse and then adds the checks on the unit's action and the tactical point
 * cost. The helpers read the bound skill and its owner through SkillInfo and change neither, and a
 * helper that lacks the skill, owner or behaviour it needs mostly answers NONE, so a rule that
 * does not apply never blocks.
 */
#include "data/SkillInfoDefault.h"

#include "data/ISkill.h"
#include "data/ISkillExtensions.h"
#include "data/SkillBehaviourCooldown.h"
#include "data/SkillBehaviourTacticalPointCost.h"
#include "data/SkillBehaviourType.h"
#include "data/SkillData.h"
#include "entities/Faction.h"
#include "entities/INodeBuffable.h"
#include "entities/INodeSkillable.h"
#include "entities/Player.h"
#include "helpers/SearchAllConstraints.h"
#include "helpers/SearchINodeControllableFactory.h"
#include "helpers/SearchINodeDestroyableConstraints.h"
#include "helpers/SearchINodeSkillableConstraints.h"
#include "helpers/SearchNodePlayerConstraints.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdSettings.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/RoomTest.h"

namespace Cindral::Dungeon::Data {

namespace {

using ERROR = ActionErrorConfig::ERROR;

// The campaign's cooldown option; off without a save (tests, debug rooms).
bool SkillCooldownOption()
{
    // Each link may be null, and a null at any step reads as the option being off.
    Saves::SaveState* state = Saves::SaveManager::Get();
    Saves::SaveDataStarholdSettings* settings =
        state && state->dataStarhold ? state->dataStarhold->settings.get() : nullptr;
    return settings && settings->SkillCooldown();
}

bool IsCindral(const Entities::INodeSkillable& owner)
{
    // An owner without a side, or a side without a faction, counts as not CINDRAL and so gets no
    // exemption from the cost.
    const std::shared_ptr<Entities::Player> side = owner.GetPlayer();
    return side && side->Faction() && side->Faction()->type == Entities::Faction::TYPE::CINDRAL;
}

} // namespace

ERROR SkillInfoDefault::CanUse(bool ignoreAggroMelee) const
{
    Entities::INodeSkillable* owner = GetOwner();
    // Skipped for a skill with no grid owner, such as one in a skill tree, which then goes on to
    // the other checks.
    if (owner && Config::SearchAllConstraints::Dead(owner)) return ERROR::NODE_DEAD;
    if (const ERROR error = CheckCooldownOncePerFight(); error != ERROR::NONE) return error;
    if (skill) {
        // A limit that computes to 0 (an extra-use buff of -1 on a limit of 1) is no limit.
        const int limit = skill->GetLimitUseInTurn();
        if (limit != 0 && skill->GetRemainingUseInTurn() < 1) return ERROR::LIMIT_USE_REACH;
        // A cooldown of 1 still refuses; the skill is free again at 0.
        if (skill->GetCooldown() >= 1) return ERROR::SKILL_COOLDOWN_ACTIVE;
    }
    if (const ERROR error = CheckEquipment(); error != ERROR::NONE) return error;
    // Comes last, so ignoring the melee rule leaves every earlier refusal in force.
    if (!ignoreAggroMelee) return CheckMeleeAggro();
    return ERROR::NONE;
}

ERROR SkillInfoDefault::CanExecute(bool ignoreAggroMelee) const
{
    // Virtual: the actual kind's own CanUse runs here.
    if (const ERROR use = CanUse(ignoreAggroMelee); use != ERROR::NONE) return use;
    const SkillBehaviourType* types = skill ? skill->GetBehaviourType() : nullptr;
    Entities::INodeSkillable* owner = GetOwner();
    // Only skills typed ACTION need the owner to be able to act; one without that type, or without
    // an owner, goes straight to the cost check.
    if (types && types->Is(SkillBehaviourType::TYPE::ACTION) && owner &&
        !Config::SearchINodeSkillableConstraints::CanDoAction(owner)) {
        return ERROR::CANT_ACTION;
    }
    return CheckTacticalPoint();
}

ERROR SkillInfoDefault::CheckCooldownOncePerFight() const
{
    if (!skill || !SkillCooldownOption()) return ERROR::NONE;
    const auto cooldown = skill->Get<SkillBehaviourCooldown>();
    const SkillData* data = skill->GetData();
    // With the option on, nbUseInFight at 0 passes and at 1 refuses. The option is tested first,
    // so with it off the counter is not looked at.
    if (cooldown && cooldown->CanBeConstrainOncePerFight() && data && data->nbUseInFight >= 1) {
        return ERROR::ALREADY_USED_IN_BATTLE;
    }
    return ERROR::NONE;
}

ERROR SkillInfoDefault::CheckMeleeAggro() const
{
    Entities::INodeSkillable* owner = GetOwner();
    if (!skill || !owner || !ISkillExtensions::UseAggroMeleeRule(*skill)) return ERROR::NONE;
    if (!Config::SearchAllConstraints::Active(owner)) return ERROR::NONE;
    // A non-empty result for the owner's current cell means it is held; how many units hold it
    // makes no difference.
    const bool held = !Config::SearchINodeControllableFactory::GetMeleeAggro(owner, owner->GetGridNode()).empty();
    return held ? ERROR::IS_AGGRO_IN_MELEE : ERROR::NONE;
}

ERROR SkillInfoDefault::CheckTacticalPoint() const
{
    Entities::INodeSkillable* owner = GetOwner();
    const auto cost = skill ? skill->Get<SkillBehaviourTacticalPointCost>() : nullptr;
    if (!cost || !owner) return ERROR::NONE;
    // The exemption needs room test mode, a CINDRAL owner and, below, a test with infiniteTurn
    // set. If one of them is missing, the normal cost check applies.
    if (Exploration::DungeonManager::testMod == Exploration::DungeonManager::TEST_MOD::ROOM && IsCindral(*owner)) {
        const Exploration::RoomTest* test = Exploration::RoomTest::OfBattleRoom();
        if (test && test->infiniteTurn) return ERROR::NONE;
    }
    const bool paid = Config::SearchNodePlayerConstraints::HasTacticalPoint(owner->GetNodePlayer(), cost->GetCost());
    return paid ? ERROR::NONE : ERROR::NOT_ENOUGHT_TACTICAL_POINT;
}

ERROR SkillInfoDefault::CanExecuteUnlessOwnerHolds(bool ignoreAggroMelee, HeldBuffTest held, ERROR whenHeld) const
{
    // The qualified name turns off virtual dispatch, so a kind can call this helper from its own
    // CanExecute without endless recursion. The CanUse inside is still the actual kind's.
    if (const ERROR error = SkillInfoDefault::CanExecute(ignoreAggroMelee); error != ERROR::NONE) return error;
    auto* owner = dynamic_cast<Entities::INodeBuffable*>(GetOwner());
    if (!owner) return ERROR::CANT_ACTION;
    // Runs last, so whenHeld is reported only for a skill that could otherwise be executed.
    return held(*owner) ? whenHeld : ERROR::NONE;
}

ERROR SkillInfoDefault::CheckRepairable(Entities::INodeDestroyable* target)
{
    // Both conditions must hold: a living target with health missing passes, while one at full
    // health is refused just as a dead one is.
    const bool repairable = !Config::SearchINodeDestroyableConstraints::Dead(target)
                            && !Config::SearchINodeDestroyableConstraints::HasMaxHpHealth(target);
    return repairable ? ERROR::NONE : ERROR::CANT_REPAIR;
}

// These three overrides fill in the pure rules of SkillInfo, so a derived kind need override only
// the capability it restricts and inherits NONE for the rest.
ERROR SkillInfoDefault::CanTarget(Entities::INodeSkillable* /*target*/) const
{
    return ERROR::NONE;
}

ERROR SkillInfoDefault::CanTarget(Entities::INodeDestroyable* /*target*/) const
{
    return ERROR::NONE;
}

ERROR SkillInfoDefault::CanTarget(Entities::INodeBuffable* /*target*/) const
{
    return ERROR::NONE;
}

} // namespace Cindral::Dungeon::Data
