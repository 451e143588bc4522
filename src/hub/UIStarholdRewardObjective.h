#pragma once

#include "platform/scene/Component.h"

#include <memory>
#include <string>

namespace Brasswick::Engine {
class GameObject;
}

namespace Cindral::Hub {

class Mission;
class MissionObjective;
class MissionReward;

// One objective row of a mission's goal panel: a toggle with the objective's name, ticked once
// it is achieved, and the items it pays: the blueprints, ship skills and troops the mission's
// offer promises, then the objective's other rewards (empty entries skipped).
// Scene fields: "objectiveTogglePrefab", "rewardItemPrefab" (template paths), and the child
// paths "objectiveContainer", "rewardContainer". An unset template or container warns, naming
// scene, object and field, and that part is left out.
class UIStarholdRewardObjective : public Brasswick::Engine::Component {
public:
    std::string objectiveTogglePrefab;
    std::string objectiveContainer;
    std::string rewardItemPrefab;
    std::string rewardContainer;

    void Setup(const std::shared_ptr<Mission>& mission, const std::shared_ptr<MissionObjective>& objective);

    Brasswick::Engine::GameObject* ObjectiveContainer() const;
    Brasswick::Engine::GameObject* RewardContainer() const;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

private:
    void AddItem(Brasswick::Engine::GameObject& container, std::shared_ptr<MissionReward> reward);
    void Warn(const char* field, const std::string& what) const;
};

} // namespace Cindral::Hub
