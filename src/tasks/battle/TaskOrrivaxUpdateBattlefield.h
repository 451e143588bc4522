#pragma once

#include "blackbox/ITaskInstant.h"
#include "blackbox/Task.h"

namespace Cindral::Dungeon::Battle::Tasks {

// Brings the star-god's battlefield up to date (its fireballs, its shields). Here: it notes the
// call ("TaskOrrivaxUpdateBattlefield <loading>"); the rules come with the star-god's work.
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
