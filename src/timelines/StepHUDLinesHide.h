#pragma once

#include "blackbox/Step.h"

#include <string>
#include <utility>

namespace Cindral::Dungeon::Timelines {

// Hides the outline lines drawn under the id; done at once.
class StepHUDLinesHide : public Blackbox::Steps::Step {
public:
    explicit StepHUDLinesHide(std::string id) : id(std::move(id)) { SetInstant(); }
    const std::string& GetId() const { return id; }

protected:
    void Start() override;
    void End() override {}

private:
    std::string id;
};

} // namespace Cindral::Dungeon::Timelines
