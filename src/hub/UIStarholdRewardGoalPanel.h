#pragma once

#include "platform/scene/Component.h"

#include <memory>
#include <string>

namespace Brasswick::Engine {
class GameObject;
class Label;
} // namespace Brasswick::Engine

namespace Cindral::Hub {

class Mission;

// A mission's goal panel: its translated title and one objective row for its primary
// objective, rebuilt each time it is given a mission.
// Scene fields: "missionTitle" (child path of a label), "objectiveRowPrefab" (template path of
// a UIStarholdRewardObjective row), "objectivesContainer" (child path).
class UIStarholdRewardGoalPanel : public Brasswick::Engine::Component {
public:
    std::string missionTitle;
    std::string objectiveRowPrefab;
    std::string objectivesContainer;

    const std::shared_ptr<Hub::Mission>& Mission() const { return mission; }
    // Keeps the mission and builds the panel for it.
    void Mission(std::shared_ptr<Hub::Mission> value);
    void Setup();

    Brasswick::Engine::Label* MissionTitle() const;
    Brasswick::Engine::GameObject* ObjectivesContainer() const;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

private:
    std::shared_ptr<Hub::Mission> mission;
};

} // namespace Cindral::Hub
