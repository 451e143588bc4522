#pragma once

#include "entities/NodeVexilOrrivaxFireWaveDirection.h"
#include "tasks/unitturn/TaskINodeSkillableSkillExecute.h"

#include <array>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace Cindral::Dungeon::Entities {
class INodeDestroyable;
class NodeVexilOrrivax;
} // namespace Cindral::Dungeon::Entities
namespace Cindral::Dungeon::Grids {
class Grid;
class GridNode;
} // namespace Cindral::Dungeon::Grids
namespace Cindral::Dungeon::Blackbox::Steps {
class IStep;
}

namespace Cindral::Dungeon::Enemy::Tasks {

// The star-god's fire wave: four walls of fire, two cells wide, leave the boss along its room's
// four lanes (+z, -z, +x, -x) and burn every unit of the player's side that stood on their cells
// when the use began, each at most once, with a flat physical hit from the boss's damage range.
// Each wave plays on its own interactive lane and each hit on its own character lane, shown once
// its wave has arrived. Run by anything but the boss it does nothing and is not paid.
class TaskSkillOrrivaxFireWaveExecute : public UnitTurn::Tasks::TaskINodeSkillableSkillExecute {
public:
    using DIRECTION = Entities::NodeVexilOrrivaxFireWaveDirection::DIRECTION;

    static constexpr int NB_WAVES = 4;
    static constexpr float CAMERA_TOLERANCE = 2.0f;
    static constexpr float CAST_WAIT = 2.5f;
    static constexpr float WAVE_SPEED = 10.0f;
    // The loop of each wave; its 2D reverb twin adds "_Reverb_2D".
    static constexpr std::array<const char*, NB_WAVES> WAVE_EVENTS{
        "event:/SFX/ATTAQUE_VFX_VEXIL/M_sfx_VFXAttaqueN_ORRIVAX_grosseBOULE_1",
        "event:/SFX/ATTAQUE_VFX_VEXIL/M_sfx_VFXAttaqueN_ORRIVAX_grosseBOULE_1",
        "event:/SFX/ATTAQUE_VFX_VEXIL/M_sfx_VFXAttaqueN_ORRIVAX_grosseBOULE_2",
        "event:/SFX/ATTAQUE_VFX_VEXIL/M_sfx_VFXAttaqueN_ORRIVAX_grosseBOULE_3"};
    static constexpr const char* REVERB_SUFFIX = "_Reverb_2D";

    // One step of a wave: the two cells it enters and the units it hits there (none, or not yet
    // hit by this use).
    struct Advance {
        Grids::GridNode* cell1 = nullptr;
        Grids::GridNode* cell2 = nullptr;
        Entities::INodeDestroyable* first = nullptr;
        Entities::INodeDestroyable* second = nullptr;
    };

    TaskSkillOrrivaxFireWaveExecute() = default;
    TaskSkillOrrivaxFireWaveExecute(Entities::INodeSkillable* owner, Data::ISkill* skill) : TaskINodeSkillableSkillExecute(owner, skill) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

    // Which unit of the player's side covers which cell, taken once per use.
    void CacheTargets();
    // The advances of a wave from the marker's start cells, with the units it hits; every unit
    // it names joins `targets`. None when the start cells lie outside the grid.
    std::vector<Advance> ResolveWave(const Entities::NodeVexilOrrivaxFireWaveDirection& marker, DIRECTION direction,
                                     const Grids::Grid& grid);

    // The units already hit by this use.
    std::set<Entities::INodeDestroyable*> targets;
    std::map<Grids::GridNode*, Entities::INodeDestroyable*> cachePositionTargets;
    // The next character lane of a hit.
    int indexLayerCharacter = 0;

private:
    Brasswick::Engine::Routine FireWave(int index, Entities::NodeVexilOrrivax& boss,
                                        Entities::NodeVexilOrrivaxFireWaveDirection* marker, DIRECTION direction);
    Brasswick::Engine::Routine HitTarget(std::shared_ptr<Blackbox::Steps::IStep> move, Entities::NodeVexilOrrivax& boss,
                                         Entities::INodeDestroyable* target);
    Entities::INodeDestroyable* Claim(Grids::GridNode* cell);
};

} // namespace Cindral::Dungeon::Enemy::Tasks
