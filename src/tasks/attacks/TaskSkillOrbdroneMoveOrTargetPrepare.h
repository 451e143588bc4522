#pragma once

#include "blackbox/ITaskInitializable.h"
#include "platform/scene/ObjectRef.h"
#include "tasks/attacks/TaskSkillOrbdronePrepare.h"

#include <memory>
#include <vector>

namespace Brasswick::Engine {
class Path;
}
namespace Cindral::Dungeon::Effects {
class VFX;
}
namespace Cindral::Dungeon::Entities {
class INode;
class INodeControllable;
class INodeInteractive;
} // namespace Cindral::Dungeon::Entities

namespace Cindral::Dungeon::Attacks::Tasks {

// The drone's move-or-target aim: the player picks a unit or an interactive object; the drone's
// flight over the flying grid and its data-net range at the destination are previewed, and the
// cells barriers close are marked. Validation flies the drone there and ends the skill.
class TaskSkillOrbdroneMoveOrTargetPrepare : public TaskSkillOrbdronePrepare, public Blackbox::Tasks::ITaskInitializable {
public:
    TaskSkillOrbdroneMoveOrTargetPrepare();
    TaskSkillOrbdroneMoveOrTargetPrepare(Entities::INodeSkillable* owner, Data::ISkill* skill);
    // The forbidden-cell markers are this aim's and go with it.
    ~TaskSkillOrbdroneMoveOrTargetPrepare() override;

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
    // The flood from the drone, the forbidden-cell markers, the hover under the pointer again.
    Brasswick::Engine::Routine Initialize() override;
    void Activate() override;
    void Deactivate() override;
    void DoCancel() override;

    // A node picked (or none).
    void OnHovered(Entities::INode* node);
    void OnSelectedUnit(Entities::INodeControllable* node);
    void OnSelectedObject(Entities::INodeInteractive* node);
    // The destination search on a cell: the flood's route there, previewed.
    void OnHovered(Grids::GridNode* cell);
    // False for none, the drone's cell, its owner's and any drone's.
    bool GridNodeWalkable(Grids::GridNode* cell) const;
    void Validate();
    void OnSelected(Grids::GridNode* cell);
    Brasswick::Engine::Routine StartMove();

    void ShowHUD();
    void ShowPath();
    void ShowPreviewLumivellRange(Grids::GridNode* destination);
    void HideHUD();
    void ShowForbiddenGridNodes();
    void HideForbiddenGridNodes();

    std::shared_ptr<Brasswick::Engine::FloodPath> fpath;
    std::shared_ptr<Grids::GridPath> fpTracer;
    std::shared_ptr<Grids::GridPath> path;
    Grids::GridNode* hoveredNode = nullptr;
    Entities::INode* lastNodeHovered = nullptr;
    Entities::INodeMovable* nodeMovable = nullptr;
    std::vector<Brasswick::Engine::ObjectRef<Effects::VFX>> forbiddenGridNodes;

private:
    void Subscribe(bool add);
    void DestroyForbiddenGridNodes();

    bool subscribed = false;
};

} // namespace Cindral::Dungeon::Attacks::Tasks
