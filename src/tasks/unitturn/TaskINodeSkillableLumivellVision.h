#pragma once

#include "blackbox/ITaskSubSingle.h"
#include "blackbox/TaskItem.h"
#include "platform/scene/ObjectRef.h"

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Effects {
class VFX;
class VFXAttackLine;
class VFXDefensiveLine;
class VFXLumivellSnapshotHold;
} // namespace Cindral::Dungeon::Effects
namespace Cindral::Dungeon::Entities {
class INodeSkillable;
}

namespace Cindral::Dungeon::UnitTurn::Tasks {

// The data-net overlay: health bars and names of what is scanned, the aim lines of enemies
// forced onto a target, taunt reaches, defensive links, the hunting lines of the bleeding melee
// units and the platforms' paths, over the data-net look and its ambience. A sub-task that
// stays registered; the view follows its activations, except the very first one (made when the
// task starts), which shows nothing. The item is the unit whose turn it is, if any: hiding the
// view leaves that unit's health bar.
class TaskINodeSkillableLumivellVision : public Blackbox::Tasks::TaskItem<Entities::INodeSkillable*>,
                                         public Blackbox::Tasks::ITaskSubSingle {
public:
    explicit TaskINodeSkillableLumivellVision(Entities::INodeSkillable* unit);
    ~TaskINodeSkillableLumivellVision() override;

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
    Blackbox::Tasks::TaskConfig::SUBTASK_TYPE GetSubTaskType() const override
    {
        return Blackbox::Tasks::TaskConfig::SUBTASK_TYPE::LUMIVELL;
    }
    void Activate() override;
    void Deactivate() override;

    TaskINodeSkillableLumivellVision& SetDisplayName(bool value);
    // Kept for the aiming task that asks for it; the view draws nothing from it.
    TaskINodeSkillableLumivellVision& SetGroundTiles(bool value);
    // Names and ground tiles both on, as for the overlay key.
    TaskINodeSkillableLumivellVision& ResetDisplayValues();

    void ShowUi();
    void HideUi();

    // Whether the view is on now.
    bool IsShown() const { return shown; }
    bool GetDisplayName() const { return displayName; }
    bool GetGroundTiles() const { return displayGroundTile; }
    int GetResetCount() const { return resetCount; }
    const std::vector<Brasswick::Engine::ObjectRef<Effects::VFXAttackLine>>& GetAggroLines() const { return vfxPreviewsAggroLine; }
    const std::vector<Brasswick::Engine::ObjectRef<Effects::VFX>>& GetTauntLoops() const { return vfxTauntRangeLoops; }
    const std::vector<Brasswick::Engine::ObjectRef<Effects::VFXDefensiveLine>>& GetDefensiveLines() const
    {
        return vfxPreviewsDefensiveMatrixLine;
    }

private:
    void ShowSounds();
    void ShowLives();
    void ShowAggroLines();
    void ShowBuffLinks();

    bool active = false;
    bool shown = false;
    // Held through handles: a line may be destroyed while the step that shows it still waits.
    std::vector<Brasswick::Engine::ObjectRef<Effects::VFXAttackLine>> vfxPreviewsAggroLine;
    std::vector<Brasswick::Engine::ObjectRef<Effects::VFX>> vfxTauntRangeLoops;
    std::vector<Brasswick::Engine::ObjectRef<Effects::VFXDefensiveLine>> vfxPreviewsDefensiveMatrixLine;
    // The view's share of the data-net snapshot, taken and given back by its own steps (which
    // keep it alive while they wait).
    std::shared_ptr<Effects::VFXLumivellSnapshotHold> snapshotHold;
    bool displayName = true;
    bool displayGroundTile = true;
    int resetCount = 0;
};

} // namespace Cindral::Dungeon::UnitTurn::Tasks
