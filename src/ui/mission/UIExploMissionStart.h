#pragma once

#include "platform/scene/Component.h"
#include "ui/mission/IUIElement.h"

#include <string>

namespace Brasswick::Engine {
class CanvasGroup;
class GameObject;
class Image;
class Label;
}

namespace Cindral::Dungeon::UI {

// The banner that opens a mission: its name and its deployment number ("Deployment 3", from the
// term "UI/Mission_Deployment_Name"), with the title sound. The banner rises 300 while its
// background fades in to 0.5, its lines grow and its texts fade in after 0.5 s; after 4 s its
// group fades out in 0.25 s and the banner stays active, unseen, until the next Display.
// A registered mission screen, found through UIManager::GetUI.
// Content fields (child paths): "containerGameObject" (the banner's rect; unset: its own
// object), "canvasGroup", "imgBG", "imgLineTop", "imgLineBottom", "textMissionName" and
// "textDeploymentIndex". A part left unset is simply not animated.
class UIExploMissionStart : public Brasswick::Engine::Component, public IUIElement {
public:
    static constexpr const char* kSoundTitle = "event:/UI/UI_EXPLORATION/M_EXPLO_Titre_de_la_Mission";
    static constexpr const char* kTermDeployment = "UI/Mission_Deployment_Name";
    static constexpr float kRiseY = 300.0f;
    static constexpr float kRiseSeconds = 1.0f;
    static constexpr float kBackgroundAlpha = 0.5f;
    static constexpr float kInDelay = 0.5f;
    static constexpr float kLineSeconds = 1.0f;
    static constexpr float kTextSeconds = 0.5f;
    static constexpr float kShownSeconds = 4.0f;
    static constexpr float kFadeSeconds = 0.25f;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

    void Initialize() override { Hide(); }
    // Deactivates the banner.
    void Hide() override;
    void Display(const std::string& missionName, int nbDeployment);

    // Seen on screen: the banner active and its group not faded out.
    bool IsShown() const;
    const std::string& MissionName() const { return missionName; }
    // The deployment line as shown.
    const std::string& DeploymentText() const { return deploymentText; }

    Brasswick::Engine::GameObject* Container() const;
    Brasswick::Engine::CanvasGroup* Group() const;
    Brasswick::Engine::Image* Background() const;
    Brasswick::Engine::Image* LineTop() const;
    Brasswick::Engine::Image* LineBottom() const;
    Brasswick::Engine::Label* NameLabel() const;
    Brasswick::Engine::Label* DeploymentLabel() const;

private:
    std::string containerGameObject;
    std::string canvasGroup;
    std::string imgBG;
    std::string imgLineTop;
    std::string imgLineBottom;
    std::string textMissionName;
    std::string textDeploymentIndex;
    std::string missionName;
    std::string deploymentText;
};

} // namespace Cindral::Dungeon::UI
