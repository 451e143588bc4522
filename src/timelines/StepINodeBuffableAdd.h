#pragma once

#include "timelines/StepINodeBuffable.h"

#include <memory>

namespace Cindral::Dungeon::Data {
class Buff;
}

namespace Cindral::Dungeon::Timelines {

// Adds the buff's marks over the unit (its icon in the buff list, its world object) unless a buff
// of its class shows already; done at once. A unit without buff marks shows nothing.
class StepINodeBuffableAdd : public StepINodeBuffable {
public:
    StepINodeBuffableAdd(Entities::INodeBuffable* nodeBuffable, std::shared_ptr<Data::Buff> buff);

    const std::shared_ptr<Data::Buff>& GetBuff() const { return buff; }

protected:
    void Start() override;

private:
    std::shared_ptr<Data::Buff> buff;
};

} // namespace Cindral::Dungeon::Timelines
