#pragma once

#include "ui/UIWindow.h"

#include <memory>

namespace Cindral::Dungeon::UI {
class UIWindowManager;
}

namespace Cindral::Hub {

class Deployment;

// The report of a finished run, opened by the hub's window host. Its content (the run's results
// shown one by one, and their payment when it closes) comes with the report's own work; for now
// it keeps its manager and the run it was given.
// Scene fields: "wait" and "waitShort" (the report's delays, in seconds).
class UIStarholdRewardWindow : public Dungeon::UI::UIWindow {
public:
    float wait = 0.0f;
    float waitShort = 0.0f;
    // The player skipped the report.
    bool skip = false;

    void Setup(Dungeon::UI::UIWindowManager* manager);
    void SetDeployment(std::shared_ptr<Deployment> deployment);

    Dungeon::UI::UIWindowManager* Manager() const { return manager; }
    const std::shared_ptr<Deployment>& GetDeployment() const { return deployment; }

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

private:
    Dungeon::UI::UIWindowManager* manager = nullptr;
    std::shared_ptr<Deployment> deployment;
};

} // namespace Cindral::Hub
