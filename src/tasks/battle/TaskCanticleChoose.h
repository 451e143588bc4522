#pragma once

#include "blackbox/Task.h"

#include <functional>
#include <memory>
#include <vector>

namespace Cindral::Hub {
class Canticle;
}
namespace Cindral::Dungeon::Entities {
class NodeForgewright;
}

namespace Cindral::Dungeon::Battle::Tasks {

// Offers a list of prayer powers and plays the one chosen; the end callback hears true when the
// choice was closed without one. With the use flag, the power played counts as one of the
// mission's used powers.
// Here: no choice panel shows; the task takes the first power offered and plays it, or closes
// when none is offered; it notes
// "TaskCanticleChoose <powers, comma-separated> use=<flag> base=<flag> commander=<name or none>",
// then "TaskCanticleChoose closed" or "TaskCanticleChoose activate <power>".
class TaskCanticleChoose : public Blackbox::Tasks::Task {
public:
    using Canticles = std::vector<std::shared_ptr<Hub::Canticle>>;

    TaskCanticleChoose(Canticles canticles, bool use);

    void SetBaseCanticle(bool value) { baseCanticle = value; }
    void SetEndCallback(std::function<void(bool)> callback) { onEnd = std::move(callback); }
    void SetPrayingCommander(Entities::NodeForgewright* commander) { prayingCommander = commander; }

    const Canticles& GetCanticles() const { return canticles; }
    bool GetUse() const { return use; }
    bool GetBaseCanticle() const { return baseCanticle; }
    Entities::NodeForgewright* GetPrayingCommander() const { return prayingCommander; }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    Canticles canticles;
    bool use;
    bool baseCanticle = false;
    std::function<void(bool)> onEnd;
    Entities::NodeForgewright* prayingCommander = nullptr;
};

} // namespace Cindral::Dungeon::Battle::Tasks
