#pragma once

#include "blackbox/Step.h"

#include <string>
#include <utility>

namespace Cindral::Dungeon::Timelines {

// Hides the world line drawn under the id; done at once.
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
