#pragma once

#include "blackbox/ITaskInitializable.h"
#include "grid/DamageConstant.h"
#include "platform/util/Color.h"
#include "tasks/attacks/TaskSkillAttackPrepare.h"

#include <memory>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

namespace Cindral::Dungeon::Data {
class SkillBehaviourTargetInfoValue;
}
namespace Cindral::Dungeon::Entities {
class INodeDestroyable;
}
namespace Cindral::Dungeon::Grids {
class GridNode;
class TargetDestroyableInfo;
class TargetDestroyableSearch;
template <class S, class T>
class ITargetUnavailable;
} // namespace Cindral::Dungeon::Grids

namespace Cindral::Dungeon::Attacks::Tasks {

// The aiming of an attack on one chosen unit. The candidates are searched once, at
// initialisation, and marked with the range lit; a picked unit shows its damage preview and the
// validate button, or why it cannot be struck; validation builds the skill's execution, hands
// it the target and runs it, then ends the skill. Every display sits on the default lane and
// goes in Deactivate. Weapon and ability aims customise it through the hooks below.
class TaskSkillAttackSingleTargetPrepare : public TaskSkillAttackPrepare, public Blackbox::Tasks::ITaskInitializable {
public:
    using TargetInfoPtr = std::shared_ptr<Grids::TargetDestroyableInfo>;
    using CachedTargetInfos = std::vector<std::pair<Entities::INodeDestroyable*, TargetInfoPtr>>;

    TaskSkillAttackSingleTargetPrepare();
    TaskSkillAttackSingleTargetPrepare(Entities::INodeSkillable* owner, Data::ISkill* skill);
    ~TaskSkillAttackSingleTargetPrepare() override;

    using Task::Execute;
    // The aiming base's routine only: the task then waits for input.
    Brasswick::Engine::Routine Execute() override;
    void Activate() override;
    void Deactivate() override;

    // ITaskInitializable: the search, the marks and, without a candidate, the tutorial.
    Brasswick::Engine::Routine Initialize() override;

    // The hooks, with this class's answers.
    // Called first by the initialisation.
    virtual void InitializeHook() {}
    virtual Brasswick::Engine::Color GetGridNodeRadiusColor() const;
    // Empty: no aim line.
    virtual std::string GetAimMaterial() const;
    virtual bool SelectMainTargets() const { return true; }
    virtual bool OverrideTextInfoDisplay() const { return false; }
    virtual void TextInfoDisplay(Entities::INodeDestroyable* /*node*/) {}
    virtual bool NeedToShowErrors() const { return true; }
    virtual void CustomShowMainTarget() {}
    virtual void CustomHideMainTarget() {}
    virtual bool CheckError() const { return false; }
    // Run by the attack instead of an execution when the skill has no attack template: the
    // skill end. An ability that overrides it runs its own execution first, then this.
    virtual Brasswick::Engine::Routine Use();

    // The input handlers.

    void ShowMainTargets();
    void HideMainTargets();
    void HideUI();
    void OnHovered(Entities::INodeDestroyable* node) override;
    void ShowTarget(Entities::INodeDestroyable* node);
    void Select(Entities::INodeDestroyable* node) override;
    Brasswick::Engine::Routine Attack() override;

    // The found result of the unit, or null.
    TargetInfoPtr GetTargetInfo(Entities::INodeDestroyable* node) const;

    Entities::INodeDestroyable* GetLastNodeDestroyable() const { return lastNodeDestroyable; }
    Entities::INodeDestroyable* GetSelectedTarget() const { return selectedTarget; }
    const std::shared_ptr<Grids::TargetDestroyableSearch>& GetSearch() const { return search; }
    const CachedTargetInfos& GetCachedTargetInfos() const { return cachedTargetInfos; }
    const TargetInfoPtr& GetTargetDestroyableInfo() const { return targetDestroyableInfo; }
    Grids::DamageConstant::DAMAGE_TYPE GetDamageType() const { return damageType; }
    const Data::SkillBehaviourTargetInfoValue* GetTargetDamageValue() const { return targetDamageValue; }

protected:
    Entities::INodeDestroyable* lastNodeDestroyable = nullptr;
    Entities::INodeDestroyable* selectedTarget = nullptr;
    std::shared_ptr<Grids::TargetDestroyableSearch> search;
    CachedTargetInfos cachedTargetInfos;
    TargetInfoPtr targetDestroyableInfo;
    Grids::DamageConstant::DAMAGE_TYPE damageType = Grids::DamageConstant::DAMAGE_TYPE::NONE;
    const Data::SkillBehaviourTargetInfoValue* targetDamageValue = nullptr;

private:
    // The search's cells without the attacker's own: what the range highlight covers.
    std::unordered_set<Grids::GridNode*> radiusNodes;
};

} // namespace Cindral::Dungeon::Attacks::Tasks
