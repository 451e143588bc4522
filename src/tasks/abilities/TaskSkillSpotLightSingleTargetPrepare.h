#pragma once

#include "blackbox/ITaskInitializable.h"
#include "tasks/abilities/HoverHighlight.h"
#include "tasks/unitturn/TaskINodeSkillableSkillPrepare.h"

#include <memory>

namespace Cindral::Dungeon::Entities {
class INodeDestroyable;
}
namespace Cindral::Dungeon::Grids {
class TargetDestroyableSearch;
}

namespace Cindral::Dungeon::Abilities::Tasks {

// The aim of the spotlight on one enemy: the skill's reach shown as a disc and as cells in the
// enemy colour, the enemies the rule finds marked; hovering one of them highlights it and a
// click on the hovered one marks it at once. Every other click is ignored without a word.
class TaskSkillSpotLightSingleTargetPrepare : public UnitTurn::Tasks::TaskINodeSkillableSkillPrepare,
                                              public Blackbox::Tasks::ITaskInitializable {
public:
    TaskSkillSpotLightSingleTargetPrepare();
    TaskSkillSpotLightSingleTargetPrepare(Entities::INodeSkillable* owner, Data::ISkill* skill);
    ~TaskSkillSpotLightSingleTargetPrepare() override;

    Brasswick::Engine::Routine Initialize() override;
    void Activate() override;
    void Deactivate() override;
    void ShowUI();
    void HideUI();

    void OnHovered(Entities::INodeDestroyable* node);
    void OnSelected(Entities::INodeDestroyable* node);

    const std::shared_ptr<Grids::TargetDestroyableSearch>& GetSearch() const { return search; }
    // The candidate hovered now; null when none.
    Entities::INodeDestroyable* GetTarget() const { return target; }

private:
    bool IsResult(const Entities::INodeDestroyable* node) const;
    void Subscribe(bool add);
    void Append(const HoverHighlight::Steps& steps);

    std::shared_ptr<Grids::TargetDestroyableSearch> search;
    Entities::INodeDestroyable* target = nullptr;
    HoverHighlight highlight;
    bool subscribed = false;
};

} // namespace Cindral::Dungeon::Abilities::Tasks
