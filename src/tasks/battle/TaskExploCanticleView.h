#pragma once

#include "blackbox/ITaskActive.h"
#include "blackbox/ITaskRestricted.h"
#include "blackbox/Task.h"

#include <memory>
#include <vector>

namespace Cindral::Hub {
class Canticle;
}

namespace Cindral::Dungeon::Battle::Tasks {

// The mission's canticles shown from the exploration map, read only. Refused with no canticle
// to show. Here: it notes "TaskExploCanticleView <count>" and ends; no canticle window shows.
class TaskExploCanticleView : public Blackbox::Tasks::Task,
                              public Blackbox::Tasks::ITaskActive,
                              public Blackbox::Tasks::ITaskRestricted {
public:
    explicit TaskExploCanticleView(std::vector<std::shared_ptr<Hub::Canticle>> canticles);
    ~TaskExploCanticleView() override;

    bool CanExecute() override { return !canticles.empty(); }
    void Activate() override {}
    void Deactivate() override {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

    const std::vector<std::shared_ptr<Hub::Canticle>>& GetCanticles() const { return canticles; }

private:
    std::vector<std::shared_ptr<Hub::Canticle>> canticles;
    bool close = false;
};

} // namespace Cindral::Dungeon::Battle::Tasks
