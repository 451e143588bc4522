#pragma once

#include "blackbox/ITaskInstant.h"
#include "blackbox/Task.h"

namespace Cindral::Dungeon::Entities {
class INode;
class INodeBuffable;
class NodeVexilSepulchanShield;
} // namespace Cindral::Dungeon::Entities

namespace Cindral::Dungeon::Battle::Tasks {

// The shield guard's rage, looked at whenever its life changes: below half its maximum health it
// takes the berserk buff, above half it loses it, each time shown by a camera move onto it and an
// effect (rage, or the debuff's). At exactly half, or dead, nothing changes. Runs at once.
class TaskSepulchanShieldBerserk : public Blackbox::Tasks::Task, public Blackbox::Tasks::ITaskInstant {
public:
    explicit TaskSepulchanShieldBerserk(Entities::NodeVexilSepulchanShield* guard);

    Entities::NodeVexilSepulchanShield* GetGuard() const { return sepulchan; }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

    static constexpr float WAIT_BEFORE = 1.5f;
    static constexpr float WAIT_AFTER = 1.0f;
    static constexpr float CAMERA_TOLERANCE = 1.0f;

private:
    void Show(bool rage);

    Entities::NodeVexilSepulchanShield* sepulchan = nullptr;
    Entities::INodeBuffable* nodeBuffable = nullptr;
    Entities::INode* node = nullptr;
};

} // namespace Cindral::Dungeon::Battle::Tasks
