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

// The mission's canticles shown from the exploration map, read only: the canticle window opens
// on the list and stays until the player closes it; nothing can be chosen. Opening it reorders
// the mission's own list. Refused with no canticle to show.
class TaskExploCanticleView : public Blackbox::Tasks::Task,
                              public Blackbox::Tasks::ITaskActive,
                              public Blackbox::Tasks::ITaskRestricted {
public:
    static constexpr const char* kSoundOpen = "event:/UI/M_UI_apparition_Menu_Cantiques";

    explicit TaskExploCanticleView(std::vector<std::shared_ptr<Hub::Canticle>> canticles);
    ~TaskExploCanticleView() override;

    bool CanExecute() override { return !canticles.empty(); }
    void Activate() override;
    void Deactivate() override;

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

    void OnCanticleCloseTriggered();

    const std::vector<std::shared_ptr<Hub::Canticle>>& GetCanticles() const { return canticles; }
    bool IsClosed() const { return close; }

private:
    // False when no canticle input can reach the task.
    bool Subscribe(bool add);

    std::vector<std::shared_ptr<Hub::Canticle>> canticles;
    bool close = false;
    bool active = false;
    bool subscribed = false;
};

} // namespace Cindral::Dungeon::Battle::Tasks
