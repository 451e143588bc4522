#pragma once

#include <string>

namespace Cindral::Dungeon::Blackbox::Steps {

// One unit of presentation on the timeline.
class IStep {
public:
    virtual ~IStep() = default;

    virtual std::string ToString() const = 0;
    virtual void CreateBy(std::string creator) = 0;
    virtual const std::string& GetCreator() const = 0;
    virtual bool IsCompleted() const = 0;
    // Returns whether the step has completed.
    virtual bool Execute(float deltaTime) = 0;
    // The timeline is destroyed while the step is still queued.
    virtual void Destroy() = 0;
};

} // namespace Cindral::Dungeon::Blackbox::Steps
