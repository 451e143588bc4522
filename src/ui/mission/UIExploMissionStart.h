#pragma once

#include "platform/scene/Component.h"
#include "ui/mission/IUIElement.h"

#include <string>

namespace Brasswick::Engine {
class GameObject;
}

namespace Cindral::Dungeon::UI {

// The banner that opens a mission: its name and its deployment number ("Deployment 3", from the
// term "UI/Mission_Deployment_Name"), with the title sound; it goes by itself after 4 s and its
// 0.25 s fade. A registered mission screen, found through UIManager::GetUI.
// Content fields: "containerGameObject" (child path of the banner's rect; unset: its own object),
// "textMissionName" and "textDeploymentIndex" (child paths of the two labels).
class UIExploMissionStart : public Brasswick::Engine::Component, public IUIElement {
public:
    static constexpr const char* kSoundTitle = "event:/UI/UI_EXPLORATION/M_EXPLO_Titre_de_la_Mission";
    static constexpr const char* kTermDeployment = "UI/Mission_Deployment_Name";
    static constexpr float kShownSeconds = 4.0f;
    static constexpr float kFadeSeconds = 0.25f;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

    void Initialize() override { Hide(); }
    void Hide() override;
    void Display(const std::string& missionName, int nbDeployment);

    bool IsShown() const;
    const std::string& MissionName() const { return missionName; }
    // The deployment line as shown.
    const std::string& DeploymentText() const { return deploymentText; }

private:
    Brasswick::Engine::GameObject* Container() const;

    std::string containerGameObject;
    std::string textMissionName;
    std::string textDeploymentIndex;
    std::string missionName;
    std::string deploymentText;
    int displays = 0;
};

} // namespace Cindral::Dungeon::UI
