#pragma once

#include "blackbox/ITaskInitializable.h"
#include "tasks/abilities/HoverHighlight.h"
#include "tasks/unitturn/TaskINodeSkillableSkillPrepare.h"

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Entities {
class INodeControllable;
}
namespace Cindral::Dungeon::Grids {
class TargetDestroyableInfo;
class TargetDestroyableSearch;
} // namespace Cindral::Dungeon::Grids

namespace Cindral::Dungeon::Abilities::Tasks {

// The aim of the blessing: the units the skill's rule finds marked, its reach shown around the
// owner; hovering a found unit highlights it and a click on the hovered unit blesses it at
// once. Every other click is ignored without a word.
class TaskSkillBlessPrepare : public UnitTurn::Tasks::TaskINodeSkillableSkillPrepare,
                              public Blackbox::Tasks::ITaskInitializable {
public:
    TaskSkillBlessPrepare();
    TaskSkillBlessPrepare(Entities::INodeSkillable* owner, Data::ISkill* skill);
    ~TaskSkillBlessPrepare() override;

    Brasswick::Engine::Routine Initialize() override;
    void Activate() override;
    void Deactivate() override;
    void ShowUI();
    void HideUI();

    void OnHovered(Entities::INodeControllable* node);
    void OnSelected(Entities::INodeControllable* node);

    const std::vector<std::shared_ptr<Grids::TargetDestroyableInfo>>& GetTargetsInRange() const { return targetsInRange; }
    const std::shared_ptr<Grids::TargetDestroyableSearch>& GetTargetSearch() const { return targetSearch; }
    Entities::INodeControllable* GetCurrentTarget() const { return currentTarget; }

private:
    bool IsResult(const Entities::INodeControllable* node) const;
    void Subscribe(bool add);
    void Append(const HoverHighlight::Steps& steps);

    std::vector<std::shared_ptr<Grids::TargetDestroyableInfo>> targetsInRange;
    std::shared_ptr<Grids::TargetDestroyableSearch> targetSearch;
    Entities::INodeControllable* currentTarget = nullptr;
    HoverHighlight highlight;
    bool subscribed = false;
};

} // namespace Cindral::Dungeon::Abilities::Tasks
