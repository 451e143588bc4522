#pragma once

#include "blackbox/ITaskInitializable.h"
#include "tasks/unitturn/TaskINodeSkillableSkillPrepare.h"

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Entities {
class INodeControllable;
class INodeDestroyable;
} // namespace Cindral::Dungeon::Entities
namespace Cindral::Dungeon::Grids {
class TargetDestroyableSearch;
}

namespace Cindral::Dungeon::Abilities::Tasks {

// The aim of the ordered volley: the troops the skill's range reaches, searched once and
// marked, and the enemies one of them can hit with a base attack. A picked enemy shows, per
// troop that would fire, its aim line, its highlight and its turn toward it, and over it the
// summed damage range of the volley; validation orders the volley, which ends the skill.
class TaskSkillCommandFirePrepare : public UnitTurn::Tasks::TaskINodeSkillableSkillPrepare,
                                    public Blackbox::Tasks::ITaskInitializable {
public:
    // A troop in range and its first base attack; none when it has no base attack, and then it
    // takes no part in the preview.
    struct TroopData {
        Entities::INodeControllable* troop = nullptr;
        Data::ISkill* attackSkill = nullptr;
    };

    TaskSkillCommandFirePrepare();
    TaskSkillCommandFirePrepare(Entities::INodeSkillable* owner, Data::ISkill* skill);
    ~TaskSkillCommandFirePrepare() override;

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
    void Activate() override;
    void Deactivate() override;
    void DoCancel() override;
    Brasswick::Engine::Routine Initialize() override;

    void OnSelected(Entities::INodeDestroyable* node);
    void OnHovered(Entities::INodeDestroyable* node);
    void Select();
    void Validate();

    const std::vector<TroopData>& GetTroopsInRange() const { return troopsInRange; }
    Entities::INodeDestroyable* GetCurrentTarget() const { return currentTarget; }
    const std::vector<Entities::INodeDestroyable*>& GetTargets() const { return targets; }
    int GetAttackNb() const { return attackNb; }

private:
    void ShowUi();
    void HideUi();
    void ShowMainTargets();
    void HideMainTargets();
    void ShowTarget();
    void HideTargetingUi();
    bool IsTarget(const Entities::INodeDestroyable* node) const;
    void Subscribe(bool add);

    std::vector<TroopData> troopsInRange;
    Entities::INodeDestroyable* currentTarget = nullptr;
    std::vector<Entities::INodeDestroyable*> targets;
    std::shared_ptr<Grids::TargetDestroyableSearch> searchTroops;
    int attackNb = 0;
    bool subscribed = false;
};

} // namespace Cindral::Dungeon::Abilities::Tasks
