#pragma once

#include "blackbox/ITaskInitializable.h"
#include "tasks/unitturn/TaskINodeSkillableSkillPrepare.h"

#include <glm/vec3.hpp>

#include <memory>
#include <unordered_set>

namespace Brasswick::Rendering {
class UnlitConeObject;
}
namespace Cindral::Dungeon::Data {
class SkillBehaviourTarget;
}
namespace Cindral::Dungeon::Grids {
class GridNode;
class TargetDestroyableSearch;
} // namespace Cindral::Dungeon::Grids

namespace Cindral::Dungeon::Abilities::Tasks {

// The noise reductor's aim: the player picks a cell and the skill's cone is searched from it,
// opening away from the owner (around the owner's own cell, the way it faces); every unit found
// is marked as about to be scanned, the area's cells lit and the cone drawn over them. The
// validate button shows while something is found; validation reveals their lives.
class TaskSkillNoiseReductorPrepare : public UnitTurn::Tasks::TaskINodeSkillableSkillPrepare,
                                      public Blackbox::Tasks::ITaskInitializable {
public:
    using SearchPtr = std::shared_ptr<Grids::TargetDestroyableSearch>;

    TaskSkillNoiseReductorPrepare();
    TaskSkillNoiseReductorPrepare(Entities::INodeSkillable* owner, Data::ISkill* skill);
    ~TaskSkillNoiseReductorPrepare() override;

    Brasswick::Engine::Routine Initialize() override;
    using Task::Execute;
    // The base's routine, then the area shown around the owner's own cell.
    Brasswick::Engine::Routine Execute() override;
    void Activate() override;
    void Deactivate() override;
    void DoCancel() override;

    // A cell picked: searched from when it is new; the button shown while something is found.
    void OnSelected(Grids::GridNode* cell);
    void Validate();

    const SearchPtr& GetSearch() const { return search; }
    const std::unordered_set<Grids::GridNode*>& GetRadiusNodes() const { return radiusNodes; }
    Grids::GridNode* GetHoveredNode() const { return hoveredNode; }
    const glm::vec3& GetTargetPosition() const { return targetPosition; }
    Brasswick::Rendering::UnlitConeObject* GetConeShape() const { return coneShape; }

private:
    void RefreshRadius();
    void SearchTargets();
    void ShowUi();
    void HideUi();
    void HideTargets();
    void Subscribe(bool add);
    bool Found() const;
    // Where the search looks from the cell: on along the line from the owner's centre to it.
    glm::vec3 LookAtFrom(const Grids::GridNode& cell) const;
    Brasswick::Engine::Routine Use();

    glm::vec3 targetPosition{0.0f};
    std::shared_ptr<Data::SkillBehaviourTarget> bTarget;
    Brasswick::Rendering::UnlitConeObject* coneShape = nullptr;
    SearchPtr search;
    // The search's cells without the owner's own: what the highlight shows.
    std::unordered_set<Grids::GridNode*> radiusNodes;
    Grids::GridNode* hoveredNode = nullptr;
    // Set at initialisation: a rule that is not a cone is searched as it is, with no decal.
    bool isCone = false;
    bool subscribed = false;
};

} // namespace Cindral::Dungeon::Abilities::Tasks
