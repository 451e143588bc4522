#pragma once

#include "tasks/unitturn/TaskINodeSkillableSkillTargetDestroyableExecute.h"

#include <glm/vec3.hpp>

#include <memory>
#include <optional>

namespace Cindral::Dungeon::Blackbox::Steps {
class Step;
}
namespace Cindral::Dungeon::Grids {
class IHitInfo;
class TargetDestroyableSearch;
} // namespace Cindral::Dungeon::Grids

namespace Cindral::Dungeon::Attacks::Tasks {

// A chain attack: one roll on the main target and, once its hit lands, a bolt from it to every
// chained unit, each on its own lane with its own roll, and stray bolts to up to ten empty cells
// of the chain's cone. The main target plays on the attack lane (the first character lane), the
// chained unit at list position i on character lane i, stray bolt k on interactive lane k. A
// dodged main shot flies past and strikes nothing; a revivable corpse is disintegrated and the
// chain still jumps from it. The weapon classes give the bolts and their impacts; here
// there are none.
class TaskSkillAttackSingleTargetChainConeAreaExecute : public UnitTurn::Tasks::TaskINodeSkillableSkillTargetDestroyableExecute {
public:
    using HitInfoPtr = std::shared_ptr<const Grids::IHitInfo>;
    using StepPtr = std::shared_ptr<Blackbox::Steps::Step>;
    using SearchPtr = std::shared_ptr<Grids::TargetDestroyableSearch>;

    static constexpr LAYER ATTACK_LAYER = MAIN_ATTACK_LAYER;
    static constexpr float LOOK_AT_SPEED = 360.0f;
    static constexpr float HIT_WAIT = MAIN_HIT_WAIT;
    static constexpr float DODGE_WAIT = 0.3f;
    static constexpr float CORPSE_AIM_HEIGHT = 0.3f;
    static constexpr int CHAIN_RULE = 1;

    TaskSkillAttackSingleTargetChainConeAreaExecute();
    TaskSkillAttackSingleTargetChainConeAreaExecute(Entities::INodeSkillable* owner, Data::ISkill* skill);
    ~TaskSkillAttackSingleTargetChainConeAreaExecute() override;

    // The chain search whose cells the stray bolts take; the attack searches none of its own.
    void SetSearch(SearchPtr value) { search = std::move(value); }
    const SearchPtr& GetSearch() const { return search; }

    // The base's checks, and a main result whose unit can still be targeted.
    bool CanAttack() const override;

    // The largest number of stray bolts.
    virtual int GetMaxProjectilesOnEmptyNodes() const { return 10; }

protected:
    Brasswick::Engine::Routine StartAttack() override;
    Brasswick::Engine::Routine AfterCounterAttack() override;

    // The chain from the hit position: every chained unit's lane and the stray bolts.
    virtual Brasswick::Engine::Routine Hit(glm::vec3 hitPosition);
    // The bolt to a chained unit, from the start (default: the main aim point) to the end
    // (default: the unit's aim point); null for no bolt, as here.
    virtual StepPtr GetChainVfxStep(const TargetInfoPtr& target, std::optional<glm::vec3> start, std::optional<glm::vec3> end);
    // A stray bolt to an empty cell; null for none, as here.
    virtual StepPtr GetChainVfxFloorStep(glm::vec3 start, glm::vec3 end);
    // Run when a chained unit is struck, at the impact point, on its lane; nothing here.
    virtual Brasswick::Engine::Routine ChainImpact(Entities::INodeDestroyable* unit, glm::vec3 impactPoint, LAYER layer);

    // The base's strike on the main target, which must still be targetable, with the chain
    // queued before a landing hit's buffs and HitCallback as its callback.
    bool CanStrikeMainTarget() const override;
    Brasswick::Engine::Routine BeforeMainHit() override;
    MainHitCallback GetMainHitCallback() override;
    Brasswick::Engine::Routine DisintegrateMainTarget(LAYER layer) override;
    Brasswick::Engine::Routine DodgeMainTarget(LAYER layer, HitInfoPtr hitInfo) override;
    // The hit position (the main aim point, or the raised centre of a corpse), then the chain.
    Brasswick::Engine::Routine Hit();
    // The main hit's callback: Attack_Hit raised on every chained unit, on the lane.
    Brasswick::Engine::Routine HitCallback(Entities::INodeDestroyable* unit, LAYER layer);
    // The chained hits' callback: the impact at the unit's hit point or centre.
    Brasswick::Engine::Routine ChainImpact(Entities::INodeDestroyable* unit, LAYER layer);

    SearchPtr search;

private:
    void StrayBolts(glm::vec3 hitPosition);
};

} // namespace Cindral::Dungeon::Attacks::Tasks
