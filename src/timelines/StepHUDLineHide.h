#pragma once

#include "blackbox/Step.h"

#include <string>

namespace Cindral::Dungeon::Timelines {

// Hides the world line drawn under the id; done at once.
// Here: it notes the id ("StepHUDLineHide B"); the world HUD comes with the battle interface work.
class StepHUDLineHide : public Blackbox::Steps::Step {
public:
    explicit StepHUDLineHide(std::string id) : id(std::move(id)) { SetInstant(); }
    const std::string& GetId() const { return id; }

protected:
    void Start() override;
    void End() override {}

private:
    std::string id;
};

} // namespace Cindral::Dungeon::Timelines
