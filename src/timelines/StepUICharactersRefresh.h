#pragma once

#include "blackbox/Step.h"

#include <string>

namespace Cindral::Dungeon::Entities {
class INodePlayable;
}

namespace Cindral::Dungeon::Timelines {

// Queued where a unit's life changed: the party row draws no life, so this changes nothing; done
// at once. Only the unit's name is kept (taken when queued), for reading the lane.
class StepUICharactersRefresh : public Blackbox::Steps::Step {
public:
    explicit StepUICharactersRefresh(Entities::INodePlayable* unit);

    const std::string& GetUnitName() const { return unitName; }

protected:
    void Start() override {}
    void End() override {}

private:
    std::string unitName;
};

} // namespace Cindral::Dungeon::Timelines
