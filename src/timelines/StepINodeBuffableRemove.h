#pragma once

#include "timelines/StepINodeBuffable.h"

#include <memory>

namespace Cindral::Dungeon::Data {
class Buff;
}

namespace Cindral::Dungeon::Timelines {

// Takes the marks of the buff's class off the unit; done at once. A unit without buff marks shows
// nothing.
class StepINodeBuffableRemove : public StepINodeBuffable {
public:
    StepINodeBuffableRemove(Entities::INodeBuffable* nodeBuffable, std::shared_ptr<Data::Buff> buff);

    const std::shared_ptr<Data::Buff>& GetBuff() const { return buff; }

protected:
    void Start() override;

private:
    std::shared_ptr<Data::Buff> buff;
};

} // namespace Cindral::Dungeon::Timelines
