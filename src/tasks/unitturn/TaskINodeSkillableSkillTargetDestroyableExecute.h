#pragma once

#include "data/BuffVessant.h"
#include "framework/Delegates/Event.h"
#include "platform/physics/RaycastHit.h"
#include "platform/scene/ObjectRef.h"
#include "tasks/unitturn/ITaskNodeSkillableSkillAttack.h"
#include "tasks/unitturn/ITaskNodeSkillableSkillTargetDestroyable.h"
#include "tasks/unitturn/TaskINodeSkillableSkillExecute.h"
#include "blackbox/TimelineConfig.h"

#include <glm/vec3.hpp>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Brasswick::Engine {
struct Ray;
}
namespace Cindral::Dungeon::Actions {
class ActionINodeAttack;
}
namespace Cindral::Dungeon::Entities {
class INodeBuffable;
class INodeDestroyable;
class Node;
class NodeVexilHelmrik;
}
namespace Cindral::Dungeon::Grids {
class IHitInfo;
class TargetDestroyableInfo;
}

namespace Cindral::Dungeon::UnitTurn::Tasks {

// The base of every attack of a unit on destroyables. The derived attack supplies the strike
// (StartAttack); the base runs everything around it in a fixed order: the weapon spirit's say,
// an enemy bodyguard stepping in, the statistics' events, the before-attack buffs, the buffs
// that trigger on attacking, the payment, the battle tutorials, the counter-attacks of the
// surviving targets and the attack-ended task. Nothing happens, and nothing is paid, without a
// target or with a dead owner.
class TaskINodeSkillableSkillTargetDestroyableExecute : public TaskINodeSkillableSkillExecute,
                                                        public virtual ITaskNodeSkillableSkillAttack,
                                                        public virtual ITaskNodeSkillableSkillTargetDestroyable {
public:
    using TargetInfoPtr = std::shared_ptr<Grids::TargetDestroyableInfo>;
    using VessantType = Data::BuffVessant::TYPE;
    using AttackEvent =
        Brasswick::Delegates::Event<Entities::INodeSkillable*, Data::ISkill*, Grids::TargetDestroyableInfo*, VessantType>;
    using LAYER = Blackbox::Timelines::TimelineConfig::LAYER;

    // One planned bodyguard swap: the info the bodyguard takes over (after the swap, the new
    // info aimed at the bodyguard), the bodyguard, its swap skill, and whether the replaced info
    // was the default target.
    struct HelmrikSwapData {
        TargetInfoPtr target;
        Entities::NodeVexilHelmrik* vexilHelmrik = nullptr;
        Data::ISkill* assist = nullptr;
        bool isDefault = false;
    };

    static constexpr int kDodgeHitResults = 30;

    // Raised for every attack that gets past its checks, with the owner, the skill, the default
    // target and the weapon spirit's outcome: OnVessant before the payment of a cancelled
    // attack, OnAttack once the bodyguards have stepped in. Program-long; subscribers remove
    // themselves when they stop listening.
    static inline AttackEvent OnAttack;
    static inline AttackEvent OnVessant;

    ~TaskINodeSkillableSkillTargetDestroyableExecute() override;

    void SetAttackType(TASK_ATTACK_TYPE type) override { attackType = type; }
    TASK_ATTACK_TYPE GetAttackType() const override { return attackType; }
    bool CanExecute() const override { return CanAttack(); }
    // The first info added becomes the default target.
    void AddTargetInfo(TargetInfoPtr targetInfo) override;

    const std::vector<TargetInfoPtr>& GetTargetInfos() const { return targetDestroyableInfos; }
    const TargetInfoPtr& GetDefaultTargetInfo() const { return defaultTargetDestroyableInfo; }
    // The weapon spirit's outcome record of this attack, or null.
    const std::shared_ptr<Data::BuffVessant>& GetBuffVessant() const { return buffVessant; }

    // False for a dead owner or without targets. Derived attacks may add conditions.
    virtual bool CanAttack() const;

    // The nearest wall or prop a dodged shot along the ray would strike within the distance,
    // under the layers the info's rule sees; units never stop it. None when nothing is struck.
    std::optional<Brasswick::Engine::RaycastHit> CheckHit(const Grids::TargetDestroyableInfo& targetInfo,
                                                          const Brasswick::Engine::Ray& ray, float maxDistance);

    // Puts the skill's target buffs on one target, or takes them off (every held buff of each
    // listed kind, newest first, all instances), on the given lane when one is given.
    Brasswick::Engine::Routine ApplyBuffs(Entities::INodeDestroyable* target, std::optional<LAYER> layer);
    Brasswick::Engine::Routine RemoveBuffs(Entities::INodeDestroyable* target, std::optional<LAYER> layer);
    using TaskINodeSkillableSkillExecute::ApplyBuffs;
    // The owner buffs, then the target buffs of every target in list order, on the default lane.
    Brasswick::Engine::Routine RemoveBuffs() override;

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

protected:
    TaskINodeSkillableSkillTargetDestroyableExecute();
    TaskINodeSkillableSkillTargetDestroyableExecute(Entities::INodeSkillable* owner, Data::ISkill* skill);

    // The strike itself: hits, damage, choreography.
    virtual Brasswick::Engine::Routine StartAttack() = 0;
    // Run after the counter-attacks while the owner lives; nothing here.
    virtual Brasswick::Engine::Routine AfterCounterAttack();

    // The main target result exists and its unit can still be targeted (a killed unit that can
    // be revived can; one that cannot, a fallen commander or no unit at all cannot).
    bool MainTargetTargetable() const;
    // On the lane: the target turns toward the owner (marked as the attack's target), then waits
    // for what the default lane holds.
    void TurnTowardOwner(Entities::INodeDestroyable* target, LAYER layer);

    // The attack action of the skill on every target, added to this task; null (with the
    // factory's warning) when the skill's template is no attack.
    std::shared_ptr<Actions::ActionINodeAttack> AddAttackAction();
    // The attack action of the skill, added to this task, staging the main target toward the
    // destination (none: at the target) with the hit, on the task's own lane.
    void QueueAttackAction(std::optional<glm::vec3> destination, const std::shared_ptr<const Grids::IHitInfo>& hitInfo);
    // Where a shot at the main target that does not land ends: the first wall along the line
    // within the look distance, else a little past the rule's reach.
    glm::vec3 MissPoint();
    // The same for a shot at any one target result.
    glm::vec3 MissPoint(const Grids::TargetDestroyableInfo& info);

    // How far past the rule's reach a shot that misses still flies.
    static constexpr float MISS_BEYOND_RANGE = 2.0f;

    // The strike of an attack on its main target, on the attack lane (the first character
    // lane): a corpse is disintegrated once the default lane has played (DisintegrateMainTarget);
    // otherwise the target turns toward the owner and its hit is rolled. One that does not land
    // is dodged (DodgeMainTarget) and told; one that lands queues the attack action, puts the
    // skill's target buffs on and runs the hit between Attack_Hit and Attack_Hit_End, then the
    // attack lane holds 1 s and the default lane waits for it. The hooks place what a derived
    // attack adds around the landing hit.
    using MainHitCallback = std::function<Brasswick::Engine::Routine(Entities::INodeDestroyable*, LAYER)>;
    static constexpr LAYER MAIN_ATTACK_LAYER = LAYER::CHARACTER_1;
    static constexpr float MAIN_HIT_WAIT = 1.0f;
    Brasswick::Engine::Routine AttackMainTarget();
    // Whether the strike goes ahead: a main target exists.
    virtual bool CanStrikeMainTarget() const;
    // The strike on a dead main target; nothing here.
    virtual Brasswick::Engine::Routine DisintegrateMainTarget(LAYER layer);
    // A main shot that does not land; nothing here.
    virtual Brasswick::Engine::Routine DodgeMainTarget(LAYER layer, std::shared_ptr<const Grids::IHitInfo> hitInfo);
    // Run once a landing hit's attack action is queued, before the target buffs; nothing here.
    virtual Brasswick::Engine::Routine BeforeMainHit();
    // Run once a landing hit's task has run; nothing here.
    virtual Brasswick::Engine::Routine AfterMainHit();
    // The landing hit's callback, run as the target's hurt begins; none here.
    virtual MainHitCallback GetMainHitCallback();

    // The outcome of this attack: none for special, opportunity and counter attacks, for an
    // owner whose spirit is silenced without blessed weapons, and without a record.
    VessantType GetVessantType() const;

    TargetInfoPtr defaultTargetDestroyableInfo;
    std::vector<TargetInfoPtr> targetDestroyableInfos;
    std::array<Brasswick::Engine::RaycastHit, kDodgeHitResults> dodgeHitResults{};
    TASK_ATTACK_TYPE attackType = TASK_ATTACK_TYPE::NORMAL;
    // A derived attack may set a record before the routine runs (a cancelled attack); an angry
    // spirit replaces it with a critical one.
    std::shared_ptr<Data::BuffVessant> buffVessant;
    Entities::INodeBuffable* nodeBuffable = nullptr;

private:
    // A target info with the target's node, which tells whether the target still exists.
    struct LiveTarget {
        TargetInfoPtr info;
        Brasswick::Engine::ObjectRef<Entities::Node> node;
    };

    void VessantBegin();
    void ShowVessantCritical(bool isForgewright);
    Brasswick::Engine::Routine PayVessantCancel();
    std::vector<HelmrikSwapData> PlanHelmrikSwap() const;
    Brasswick::Engine::Routine HelmrikSwap();
    Brasswick::Engine::Routine BeforeAttackBuffs(bool add);
    Brasswick::Engine::Routine TriggerAttack();
    Brasswick::Engine::Routine CounterAttack(std::vector<LiveTarget> targets);
};

} // namespace Cindral::Dungeon::UnitTurn::Tasks
