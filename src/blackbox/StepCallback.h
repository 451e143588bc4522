#pragma once

#include "blackbox/Step.h"

#include <functional>

namespace Cindral::Dungeon::Blackbox::Steps {

// Calls its callback on each update and reports done at once (with a wait time, the callback
// runs every frame until the wait has passed).
class StepCallback : public Step {
public:
    explicit StepCallback(std::function<void()> callback) : callback(std::move(callback)) {}

protected:
    void Start() override {}
    bool Update(float deltaTime) override;
    void End() override {}

private:
    std::function<void()> callback;
};

} // namespace Cindral::Dungeon::Blackbox::Steps
