#pragma once

#include "blackbox/ITaskInstant.h"
#include "blackbox/Task.h"

namespace Cindral::Dungeon::Entities {
class INode;
class NodeVexilSepulchanShield;
} // namespace Cindral::Dungeon::Entities

namespace Cindral::Dungeon::Battle::Tasks {

// The shield guard's turn to its berserk state once its life has fallen low enough. In its least
// form: it notes the call ("TaskSepulchanShieldBerserk <guard>") and changes nothing.
class TaskSepulchanShieldBerserk : public Blackbox::Tasks::Task, public Blackbox::Tasks::ITaskInstant {
public:
    explicit TaskSepulchanShieldBerserk(Entities::NodeVexilSepulchanShield* guard) : guard(guard) {}

    Entities::NodeVexilSepulchanShield* GetGuard() const { return guard; }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    Entities::NodeVexilSepulchanShield* guard = nullptr;
};

} // namespace Cindral::Dungeon::Battle::Tasks
