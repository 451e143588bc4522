#pragma once

#include "blackbox/ITaskInitializable.h"
#include "grid/DamageConstant.h"
#include "tasks/attacks/TaskSkillAttackPrepare.h"

#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace Brasswick::Rendering {
class UnlitConeObject;
}
namespace Cindral::Dungeon::Data {
class SkillBehaviourTargetInfoValue;
}
namespace Cindral::Dungeon::Grids {
class GridNode;
class TargetDestroyableInfo;
class TargetDestroyableSearch;
} // namespace Cindral::Dungeon::Grids
namespace Cindral::Dungeon::UnitTurn::Tasks {
class ITaskNodeSkillableSkillAttack;
}

namespace Cindral::Dungeon::Attacks::Tasks {

// The aiming of an attack on one chosen unit that jumps on through a cone opening behind it,
// away from the attacker. The skill's rule 0 finds the main targets; for each of them a rule-1
// search from its centre is made once, up front, so hovering only shows what is cached: the
// main target, its preview, every chained unit with its preview, the chain's cells and the
// cone on the floor. Validation builds the chain execution with the main target, the chained
// ones and the chain search, runs it and ends the skill. The AI aims through it without ever
// starting it: Search, SelectTarget, then GetTask.
class TaskSkillAttackSingleTargetChainConeAreaPrepare : public TaskSkillAttackPrepare, public Blackbox::Tasks::ITaskInitializable {
public:
    using TargetInfoPtr = std::shared_ptr<Grids::TargetDestroyableInfo>;
    using SearchPtr = std::shared_ptr<Grids::TargetDestroyableSearch>;

    TaskSkillAttackSingleTargetChainConeAreaPrepare();
    TaskSkillAttackSingleTargetChainConeAreaPrepare(Entities::INodeSkillable* owner, Data::ISkill* skill);
    ~TaskSkillAttackSingleTargetChainConeAreaPrepare() override;

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
    void Activate() override;
    void Deactivate() override;
    // ITaskInitializable: the values, the searches, the cone decal and the main targets shown.
    Brasswick::Engine::Routine Initialize() override;

    // Whether the main target belongs to its own chain search: false here.
    virtual bool ChainOnTheMainTarget() const { return false; }

    // The main search, then one chain search per found main target; displays nothing.
    void Search();
    // The unit's found main target result, or none; displays nothing.
    void SelectTarget(Entities::INodeDestroyable* target);
    // A fresh attack execution of the skill holding the attackable targets in order, then
    // handed what else it needs (AddTaskInfo); none without an attack template.
    std::shared_ptr<UnitTurn::Tasks::ITaskNodeSkillableSkillAttack> GetTask(Data::ISkill* skill);

    void OnHovered(Entities::INodeDestroyable* node) override;
    void Select(Entities::INodeDestroyable* node) override;
    void ShowMainTargets();
    void HideMainTargets();
    void HideUI();
    Brasswick::Engine::Routine Attack() override;

    TargetInfoPtr GetTargetInfo(Entities::INodeDestroyable* node) const;
    SearchPtr GetTargetSearchChain(const TargetInfoPtr& info) const;

    Entities::INodeDestroyable* GetLastNodeDestroyable() const { return lastNodeDestroyable; }
    Entities::INodeDestroyable* GetSelectedTarget() const { return selectedTarget; }
    const SearchPtr& GetSearch() const { return search; }
    const TargetInfoPtr& GetTargetDestroyableInfo() const { return targetDestroyableInfo; }
    Brasswick::Rendering::UnlitConeObject* GetConeShape() const { return coneShape; }
    const Data::SkillBehaviourTargetInfoValue* GetTargetDamageValue() const { return targetDamageValue; }
    const std::vector<std::pair<TargetInfoPtr, SearchPtr>>& GetCachedTargetInfosChain() const { return cachedTargetInfosChain; }

protected:
    // What the execution receives, in order: the main target result, then the chained ones.
    virtual std::vector<TargetInfoPtr> GetAttackableTargets() const;
    // Hands the execution the chain search of the selected main target.
    virtual void AddTaskInfo(UnitTurn::Tasks::ITaskNodeSkillableSkillAttack& task);

    Entities::INodeDestroyable* lastNodeDestroyable = nullptr;
    Entities::INodeDestroyable* selectedTarget = nullptr;
    SearchPtr search;
    Brasswick::Rendering::UnlitConeObject* coneShape = nullptr;
    // The found main targets by unit, in search order.
    std::vector<std::pair<Entities::INodeDestroyable*, TargetInfoPtr>> cachedTargetInfos;
    // The chain search of every main target result ever found; kept across searches.
    std::vector<std::pair<TargetInfoPtr, SearchPtr>> cachedTargetInfosChain;
    TargetInfoPtr targetDestroyableInfo;
    Grids::DamageConstant::DAMAGE_TYPE damageType = Grids::DamageConstant::DAMAGE_TYPE::NONE;
    const Data::SkillBehaviourTargetInfoValue* targetDamageValue = nullptr;
    const Data::SkillBehaviourTargetInfoValue* targetDamageValueChain = nullptr;

private:
    void ShowTarget(Entities::INodeDestroyable* node);
    void ShowAreaChain(const TargetInfoPtr& info);
    void HideAreaChain(const SearchPtr& chain);
    void ShowRadius(const std::unordered_set<Grids::GridNode*>& cells);

    // The main search's cells without the attacker's own.
    std::unordered_set<Grids::GridNode*> radiusNodes;
    bool isShowingMainTarget = false;
};

} // namespace Cindral::Dungeon::Attacks::Tasks
