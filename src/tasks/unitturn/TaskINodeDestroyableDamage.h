#pragma once

#include "blackbox/TaskItem.h"

#include <memory>

namespace Cindral::Dungeon::Data {
class ISkill;
}
namespace Cindral::Dungeon::Entities {
class INodeDestroyable;
}
namespace Cindral::Dungeon::Grids {
class IHitInfo;
}

namespace Cindral::Dungeon::UnitTurn::Tasks {

// The feedback of a hit whose damage is already applied: a battle scout's hit reveals the
// unit's life, the shields that absorbed points lose them (and go when spent), the damage
// action plays, and the player's unit hides its life bar again after a while.
class TaskINodeDestroyableDamage : public Blackbox::Tasks::TaskItem<Entities::INodeDestroyable*> {
public:
    TaskINodeDestroyableDamage(Entities::INodeDestroyable* unit, std::shared_ptr<const Grids::IHitInfo> hitInfo,
                               Data::ISkill* skill);

    TaskINodeDestroyableDamage& SetDisableDialog(bool value);
    TaskINodeDestroyableDamage& SetDisableDialogDamage(bool value);

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    std::shared_ptr<const Grids::IHitInfo> hitInfo;
    Data::ISkill* skill;
    bool disableDialog = false;
    bool disableDialogDamage = false;
};

} // namespace Cindral::Dungeon::UnitTurn::Tasks
