#pragma once

#include "tasks/buffs/TaskINodeBuffable.h"

#include <memory>

namespace Cindral::Dungeon::Buffs::Tasks {

// Gives a unit, an object or a side a buff. A side only stores its copy. Any other entity must
// still be in play and pass the buff's target rule and chance; a singleton first takes off the
// held buffs of its kind (each with its remove effect), a conditional buff may then still be
// refused; the add action stores a copy (`generatedBuff`), a timed buff of the turn order gets
// its own turn entry, and the buff's add effect runs with the buff given here. No entity, no buff
// or no buff container: nothing, with a warning.
class TaskINodeBuffableAdd : public TaskINodeBuffable {
public:
    TaskINodeBuffableAdd(Entities::INodeBuffable* nodeBuffable, std::shared_ptr<Data::Buff> buff);

    // The buff gets no turn entry of its own, even when it counts passes of the turn order.
    TaskINodeBuffableAdd& DisableTimelineBuff();

    const std::shared_ptr<Data::Buff>& GetBuff() const { return buff; }
    // The copy the entity holds after the run; null when nothing was added, and for a side.
    const std::shared_ptr<Data::Buff>& GetGeneratedBuff() const { return generatedBuff; }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    void AddNodePlayerBuff();
    // Puts the turn entry of a buff that lasts passes of the turn order before the unit's first
    // entry (before the end of the turn when that entry is delayed).
    void TimelineBuff();
    bool Draws() const;

    std::shared_ptr<Data::Buff> buff;
    std::shared_ptr<Data::Buff> generatedBuff;
    bool disableTimelineBuff = false;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
