#pragma once

#include "tasks/battle/TurnEntity.h"

#include <memory>
#include <string>

namespace Cindral::Dungeon::Data {
class Buff;
}
namespace Cindral::Dungeon::Entities {
class INodeBuffable;
}

namespace Cindral::Dungeon::Battle {

// The turn entry of a unit's buff that lasts a number of passes of the turn order rather than
// of the unit's own turns. Not shown in the turn-order bar; it has no turn of its own. Once it
// has been passed its number of rounds, its end task takes the held copy off the unit. Saved
// with the unit's GUID text and the held copy (within the battle record it is the unit's own
// object again; elsewhere an equal copy, which names the same instance).
class TurnEntityTimelineBuff : public TurnEntity {
public:
    TurnEntityTimelineBuff();
    TurnEntityTimelineBuff(Entities::INodeBuffable* unit, std::shared_ptr<Data::Buff> buff, std::int32_t initiative,
                           std::int32_t nbRound);
    ~TurnEntityTimelineBuff() override;

    // The GUID text of the unit's scene node, to find it again after loading.
    std::string nodeBuffableGuid;
    std::int32_t nbRound = 0;

    Entities::INodeBuffable* NodeBuffable() const { return nodeBuffable; }
    const std::shared_ptr<Data::Buff>& GetBuff() const { return buff; }

    // Passed often enough: the offset and the passes so far reach the number of rounds.
    bool CanExecute(int offsetExecution) const override { return offsetExecution + nbExecuted >= nbRound; }
    bool DisplayInTimeline() const override { return false; }

    // Finds the unit again; a unit that is gone leaves the entry without one (it then removes
    // nothing).
    void Load() override;
    void Serialize(Brasswick::Engine::Archive& archive) override;

protected:
    // The expiry (TaskBattleTurnEntityTimelineBuff), which checks the rounds and the unit itself.
    std::shared_ptr<Blackbox::Tasks::ITask> CreateTaskEnd() override;

private:
    Entities::INodeBuffable* nodeBuffable = nullptr;
    std::shared_ptr<Data::Buff> buff;
};

} // namespace Cindral::Dungeon::Battle
