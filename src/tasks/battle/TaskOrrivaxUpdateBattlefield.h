#pragma once

#include "blackbox/ITaskInstant.h"
#include "blackbox/Task.h"

namespace Cindral::Dungeon::Battle::Tasks {

// The update of the star-god's battlefield (its fireballs, its shields). In its least form: it
// notes the call ("TaskOrrivaxUpdateBattlefield <loading>") and changes nothing.
class TaskOrrivaxUpdateBattlefield : public Blackbox::Tasks::Task, public Blackbox::Tasks::ITaskInstant {
public:
    explicit TaskOrrivaxUpdateBattlefield(bool loading) : loading(loading) {}

    bool GetLoading() const { return loading; }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    bool loading = false;
};

} // namespace Cindral::Dungeon::Battle::Tasks
