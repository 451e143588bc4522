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

// Takes one buff icon off the unit's buff bar; done at once. Here: it notes the unit and the buff.
class StepINodeBuffableRemove : public Blackbox::Steps::Step {
public:
    StepINodeBuffableRemove(Entities::INodeBuffable* unit, std::shared_ptr<Data::Buff> buff);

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
