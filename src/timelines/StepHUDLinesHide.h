#pragma once

#include "timelines/StepNoted.h"

#include <string>

namespace Cindral::Dungeon::Timelines {

// Hides the outline lines drawn under the id; done at once.
// It notes the id ("StepHUDLinesHide B").
class StepHUDLinesHide : public StepNoted {
public:
    explicit StepHUDLinesHide(const std::string& id) : StepNoted("StepHUDLinesHide " + id), id(id) {}
    const std::string& GetId() const { return id; }

protected:
    void Start() override;

private:
    std::string id;
};

} // namespace Cindral::Dungeon::Timelines
