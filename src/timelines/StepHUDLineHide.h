#pragma once

#include "timelines/StepNoted.h"

#include <string>

namespace Cindral::Dungeon::Timelines {

// Hides the world line drawn under the id; done at once.
// It notes the id ("StepHUDLineHide B").
class StepHUDLineHide : public StepNoted {
public:
    explicit StepHUDLineHide(const std::string& id) : StepNoted("StepHUDLineHide " + id), id(id) {}
    const std::string& GetId() const { return id; }

protected:
    void Start() override;

private:
    std::string id;
};

} // namespace Cindral::Dungeon::Timelines
