#pragma once

#include "blackbox/Step.h"

#include <memory>
#include <string>

namespace Cindral::Dungeon::Data {
class Buff;
}
namespace Cindral::Dungeon::Entities {
class INodeBuffable;
}

namespace Cindral::Dungeon::Timelines {

// Adds one buff icon to the unit's buff bar; done at once. Here: it notes the unit and the buff.
class StepINodeBuffableAdd : public Blackbox::Steps::Step {
public:
    StepINodeBuffableAdd(Entities::INodeBuffable* unit, std::shared_ptr<Data::Buff> buff);

    const std::shared_ptr<Data::Buff>& GetBuff() const { return buff; }
    const std::string& GetUnitName() const { return unitName; }

protected:
    void Start() override;
    void End() override {}

private:
    std::shared_ptr<Data::Buff> buff;
    // Taken when queued: the unit may be gone by the time the step plays.
    std::string unitName;
};

} // namespace Cindral::Dungeon::Timelines
