#pragma once

#include "blackbox/ITaskInstant.h"
#include "blackbox/Task.h"

namespace Cindral::Saves {

class SaveDataBattle;

// Turns a freshly loaded battle room back into the saved battle: first the battle's own state
// (turn order, objectives, removed objects), then the saved data of every placed object and
// spawned entity, each on its own lane, then what each object rebuilds by itself; it ends by
// showing the battle and resuming the turn loop at the saved entry, or the deployment.
class TaskBattleLoad : public Dungeon::Blackbox::Tasks::Task, public virtual Dungeon::Blackbox::Tasks::ITaskInstant {
public:
    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    Brasswick::Engine::Routine Execute1();
    Brasswick::Engine::Routine Execute2();
    Brasswick::Engine::Routine Execute3();
    Brasswick::Engine::Routine Execute4();
    Brasswick::Engine::Routine Execute5();
    Brasswick::Engine::Routine Execute6();
    Brasswick::Engine::Routine Execute7();
    Brasswick::Engine::Routine Execute8();
    Brasswick::Engine::Routine Execute9();

    std::shared_ptr<SaveDataBattle> record;
};

} // namespace Cindral::Saves
