#pragma once

#include "platform/scene/GameObject.h"
#include "ui/UIPanel.h"

#include <memory>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

namespace Cindral::Hub {

class Deployment;
class MissionReward;

// The preview of a past run, opened beside its marker on the campaign view: the mission's name,
// its sector's banner, its giver's portrait, the run's awakening, how it ended, what the
// mission's successful runs brought and the currency this run earned, counted up from 0.
// Scene fields: child paths "title", "missionStatus" (labels), "sectorImage", "portraitImage"
// (images), "activityGauge" (UIStarholdEndMissionActivityGauge), "rewardContainer",
// "costHandlerReceived" (UIStarholdCostHandler); "prefabReward" (the UIReward template).
class UIStarholdDeploymentPreview : public Dungeon::UI::UIPanel {
public:
    static constexpr std::string_view kStatusSuccess = "HUB/Mission_End_Status_Success";
    static constexpr std::string_view kStatusFailure = "HUB/Mission_End_Status_Failure";
    // Where the preview stands from the marker: to the side with more room, a little above.
    static constexpr float kOffsetX = 250.0f;
    static constexpr float kOffsetY = 100.0f;

    std::shared_ptr<Deployment> deployment;
    // The marker's screen position.
    glm::vec2 position{0.0f};
    std::string prefabReward;

    void Populate(std::shared_ptr<Deployment> run, glm::vec2 at);

    enum class Field { title, missionStatus, sectorImage, portraitImage, activityGauge, rewardContainer,
                       costHandlerReceived, COUNT };
    Brasswick::Engine::GameObject* Part(Field field) const;
    template <class T>
    T* Part(Field field) const
    {
        Brasswick::Engine::GameObject* found = Part(field);
        return found ? found->GetComponent<T>() : nullptr;
    }

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

private:
    void Place(glm::vec2 at);
    void FillRewards(const Deployment& run) const;
    void AddReward(const MissionReward& reward) const;

    std::string paths[static_cast<int>(Field::COUNT)];
};

} // namespace Cindral::Hub
