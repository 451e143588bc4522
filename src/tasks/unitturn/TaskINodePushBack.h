#pragma once

#include "blackbox/ITaskInstant.h"
#include "blackbox/TaskItem.h"
#include "blackbox/TimelineConfig.h"
#include "entities/NodeConfig.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Cindral::Dungeon::Data {
class ISkill;
}
namespace Cindral::Dungeon::Entities {
class INode;
class INodeDestroyable;
} // namespace Cindral::Dungeon::Entities
namespace Cindral::Dungeon::Grids {
class GridNode;
class IGridNodeDirection;
class IHitInfo;
} // namespace Cindral::Dungeon::Grids

namespace Cindral::Dungeon::UnitTurn::Tasks {

// A hit that throws a small unit away from its attacker: the hurt, one straight slide as far
// as the grid lets it go in the direction from the attacker, the damage feedback, the unit's
// refresh and the zones where it lands. The hit's damage is the only damage: a wall, a unit or
// the grid's edge only shortens the push. The item is the pushed unit.
class TaskINodePushBack : public Blackbox::Tasks::TaskItem<Entities::INodeDestroyable*>, public Blackbox::Tasks::ITaskInstant {
public:
    using LAYER = Blackbox::Timelines::TimelineConfig::LAYER;
    // As for a hit: given the target and the task's lane, makes the routine run (and awaited)
    // once the hurt has begun.
    using HitCallback = std::function<Brasswick::Engine::Routine(Entities::INodeDestroyable*, LAYER)>;
    using Path = std::vector<Grids::GridNode*>;

    // The speed of the slide, in world units per second.
    static constexpr float PUSH_SPEED = 8.0f;

    TaskINodePushBack(Entities::INodeDestroyable* unit, Entities::INode* nodePusher, std::shared_ptr<const Grids::IHitInfo> hitInfo,
                      float pushBackValue, Entities::NodeConfig::EVENT eventNameHitStart, HitCallback hitCallback, Data::ISkill* skill);

    TaskINodePushBack& SetDisableDialog(bool value);
    TaskINodePushBack& SetDisableDialogDamage(bool value);

    // The cells a unit would cross when thrown `pushValue` cells (a fraction allows one more
    // step) in that direction: it stops before a missing or blocked cell, passes over the cells
    // it may not stand on, and the path ends at the last one where it may. Null when the value
    // is 0 or less or the unit could not leave its cell; it can be empty when it crossed only
    // cells where it may not stand.
    static std::optional<Path> GetPath(Entities::INode* unit, const Grids::IGridNodeDirection& direction, float pushValue);

    Entities::INode* GetNodePusher() const { return nodePusher; }
    float GetPushBackValue() const { return pushBackValue; }
    Data::ISkill* GetSkill() const { return skill; }
    // Where the unit was thrown; null until it moved.
    Grids::GridNode* GetDestination() const { return destination; }
    bool GetDisableDialog() const { return disableDialog; }
    bool GetDisableDialogDamage() const { return disableDialogDamage; }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

protected:
    std::string AddToStringInfo() const override;

    // The push animation on the unit.
    virtual Brasswick::Engine::Routine Hurt();

    Entities::INode* nodePusher;
    std::shared_ptr<const Grids::IHitInfo> hitInfo;
    float pushBackValue;
    Entities::NodeConfig::EVENT eventNameHitStart;
    HitCallback hitCallback;
    Data::ISkill* skill;
    Grids::GridNode* destination = nullptr;
    bool disableDialog = false;
    bool disableDialogDamage = false;

private:
    // The target of the hit, which is the pushed unit.
    Entities::INodeDestroyable* HitTarget() const;
    // Moves the unit along the path and remembers where it landed.
    Brasswick::Engine::Routine Slide(const Path& path);
};

} // namespace Cindral::Dungeon::UnitTurn::Tasks
