#pragma once

#include "blackbox/ITaskInitializable.h"
#include "tasks/abilities/HoverHighlight.h"
#include "tasks/unitturn/TaskINodeSkillableSkillPrepare.h"

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Entities {
class INodeInteractive;
}
namespace Cindral::Dungeon::Grids {
class TargetInteractiveInfo;
class TargetInteractiveSearch;
} // namespace Cindral::Dungeon::Grids

namespace Cindral::Dungeon::Abilities::Tasks {

// The aim of the Othrin tech: the map objects within the owner's own interaction reach that are
// on and can be switched off. Nothing is shown but the hover highlight of such an object; a
// click on one switches it off at once, hovered or not. Any other click does nothing.
class TaskSkillOthrinTechPrepare : public UnitTurn::Tasks::TaskINodeSkillableSkillPrepare,
                                   public Blackbox::Tasks::ITaskInitializable {
public:
    TaskSkillOthrinTechPrepare();
    TaskSkillOthrinTechPrepare(Entities::INodeSkillable* owner, Data::ISkill* skill);
    ~TaskSkillOthrinTechPrepare() override;

    Brasswick::Engine::Routine Initialize() override;
    void Activate() override;
    void Deactivate() override;

    void OnHovered(Entities::INodeInteractive* object);
    void OnSelected(Entities::INodeInteractive* object);

    const std::vector<std::shared_ptr<Grids::TargetInteractiveInfo>>& GetTargetsInRange() const { return targetsInRange; }
    // The object highlighted now; null when none.
    Entities::INodeInteractive* GetCurrentTarget() const { return currentTarget; }

private:
    Brasswick::Engine::Routine Selected(Entities::INodeInteractive* object);
    bool IsCandidate(const Entities::INodeInteractive* object) const;
    void Subscribe(bool add);
    void Append(const HoverHighlight::Steps& steps);

    std::vector<std::shared_ptr<Grids::TargetInteractiveInfo>> targetsInRange;
    std::shared_ptr<Grids::TargetInteractiveSearch> search;
    Entities::INodeInteractive* currentTarget = nullptr;
    HoverHighlight highlight;
    bool subscribed = false;
};

} // namespace Cindral::Dungeon::Abilities::Tasks
