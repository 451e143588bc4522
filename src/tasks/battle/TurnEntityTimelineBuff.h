#pragma once

#include "tasks/battle/TurnEntity.h"

#include <memory>
#include <string>

namespace Cindral::Dungeon::Data {
class Buff;
}
namespace Cindral::Dungeon::Entities {
class INodeControllable;
}

namespace Cindral::Dungeon::Battle {

// The turn entry of a unit's buff that lasts a number of passes of the turn order rather than
// of the unit's own turns. Not shown in the turn-order bar; it has no turn of its own. Once it
// has been passed its number of rounds, its end task takes the held copy off the unit.
// Here: the entry, its place and its count; leaving the order and restarting the turn loop come
// with the turn loop, and the held copy is not yet found again after a restore.
class TurnEntityTimelineBuff : public TurnEntity {
public:
    TurnEntityTimelineBuff() = default;
    TurnEntityTimelineBuff(Entities::INodeControllable* unit, std::shared_ptr<Data::Buff> buff, std::int32_t initiative,
                           std::int32_t nbRound);

    // The GUID text of the unit's scene node, to find it again after loading.
    std::string nodeControllableGuid;
    std::int32_t nbRound = 0;

    Entities::INodeControllable* NodeControllable() const { return nodeControllable; }
    const std::shared_ptr<Data::Buff>& GetBuff() const { return buff; }

    // Passed often enough: the offset and the passes so far reach the number of rounds.
    bool CanExecute(int offsetExecution) const override { return offsetExecution + nbExecuted >= nbRound; }
    std::shared_ptr<Blackbox::Tasks::ITask> GetTaskBegin() override { return nullptr; }
    std::shared_ptr<Blackbox::Tasks::ITask> GetTask() override { return nullptr; }
    std::shared_ptr<Blackbox::Tasks::ITask> GetTaskEnd() override;
    bool DisplayInTimeline() const override { return false; }

    void Load() override;
    void Serialize(Brasswick::Engine::Archive& archive) override;

private:
    Entities::INodeControllable* nodeControllable = nullptr;
    std::shared_ptr<Data::Buff> buff;
};

} // namespace Cindral::Dungeon::Battle
