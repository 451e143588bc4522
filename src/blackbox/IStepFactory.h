#pragma once

#include <memory>

namespace Cindral::Dungeon::Blackbox::Steps {

class IStep;

// Replaced by the step it builds, from the state at that moment, when it is appended.
class IStepFactory {
public:
    virtual ~IStepFactory() = default;
    virtual std::shared_ptr<IStep> GetStep() = 0;
};

} // namespace Cindral::Dungeon::Blackbox::Steps
