#pragma once

#include "platform/scene/ObjectRef.h"
#include "tasks/unitturn/TaskINodeSkillableSkillPrepare.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <memory>
#include <optional>
#include <vector>

namespace Cindral::Dungeon::Effects {
class VFX;
}
namespace Cindral::Dungeon::Entities {
class INodeControllable;
class INodeMovable;
} // namespace Cindral::Dungeon::Entities
namespace Cindral::Dungeon::Grids {
class GridNode;
class IGridNodeDirection;
} // namespace Cindral::Dungeon::Grids

namespace Cindral::Dungeon::Abilities::Tasks {

// The aim of the melee charge: the player only points a grid direction; the run goes as far
// as the grid lets the unit go that way, its path, its end and the enemies standing right in
// front of that end (each once) are shown, and validation runs the charge. A direction in which
// the unit cannot even leave its cell keeps the display shown last but cannot be validated.
class TaskSkillMeleeProtocolPrepare : public UnitTurn::Tasks::TaskINodeSkillableSkillPrepare {
public:
    using Enemies = std::vector<Entities::INodeControllable*>;

    TaskSkillMeleeProtocolPrepare();
    TaskSkillMeleeProtocolPrepare(Entities::INodeSkillable* owner, Data::ISkill* skill);
    ~TaskSkillMeleeProtocolPrepare() override;

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
    void Activate() override;
    void Deactivate() override;
    void DoCancel() override;

    void OnLeftClickUpAsButton(glm::vec2 screenPosition);
    void OnCursorMoving(glm::vec2 screenPosition);
    void Validate();

    Grids::GridNode* GetDestination() const;
    const Grids::IGridNodeDirection* GetLastDirection() const { return lastDirection; }
    const std::optional<std::vector<Grids::GridNode*>>& GetPath() const { return path; }
    const std::shared_ptr<Enemies>& GetEnemies() const { return enemies; }
    Effects::VFX* GetVfxArrow();

private:
    // The direction from the owner's centre to the point, at the centre's height.
    void AimAt(glm::vec3 point);
    void ShowHud();
    void HideHud();
    void ShowPath();
    void DestroyVfxArrow();
    void Subscribe(bool add);
    Brasswick::Engine::Routine Use();
    Entities::INodeMovable* NodeMovable();

    Entities::INodeMovable* nodeMovable = nullptr;
    const Grids::IGridNodeDirection* lastDirection = nullptr;
    std::optional<std::vector<Grids::GridNode*>> path;
    Grids::GridNode* destination = nullptr;
    Brasswick::Engine::ObjectRef<Effects::VFX> vfxArrow;
    // Handed, as the same list, to the charge.
    std::shared_ptr<Enemies> enemies;
    bool subscribed = false;
};

} // namespace Cindral::Dungeon::Abilities::Tasks
