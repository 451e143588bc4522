#pragma once

#include "platform/routines/Routine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "ui/UIPanel.h"

#include <memory>
#include <string>
#include <string_view>

namespace Cindral::UI {
class Character;
}
namespace Cindral::Dungeon::UI {
class UIStoryMessage;
}

namespace Cindral::Hub {

class Deployment;
class UIStarholdAwakeningGauge;
class UIStarholdCampaignSector;
class UIStarholdDeploymentPointer;
class UIStarholdDeploymentPreview;

// The campaign view of the mission screen: the six sectors, the awakening gauge with a marker
// per past run (where the runs' alarm levels so far would bring the gauge), and two story
// messages shown while the view is open. Its context layer lives from Open to Close.
// Scene fields: "characterMalvessa", "characterTeloran" (story characters); child paths
// "deploymentPreview", "campaignSectorMorkhal" … "campaignSectorVelkhor", "awakeningGauge",
// "containerPointers", "storyMessageMalvessa", "storyMessageTeloran"; "prefabDeploymentPointer"
// (the marker's template).
class UIStarholdCampaign : public Dungeon::UI::UIPanel {
public:
    static constexpr std::string_view kSoundPopulate = "event:/UI/UI_HUB/M_UI_apparition_Titre_de_Mission";
    static constexpr std::string_view kMalvessaMessage = "Update1/Campaign_Malvessa_Message";
    static constexpr std::string_view kTeloranMessage = "Update1/Camapign_Teloran_Message";

    std::shared_ptr<Cindral::UI::Character> characterMalvessa;
    std::shared_ptr<Cindral::UI::Character> characterTeloran;
    std::string prefabDeploymentPointer;
    // The first marker made, focused when the view opens.
    Brasswick::Engine::ObjectRef<UIStarholdDeploymentPointer> firstSelectable;

    // Rebuilds the sectors and the markers.
    void Populate(bool instant);
    void Open(bool instant) override;
    void Close(bool instant) override;
    using UIPanel::Close;
    using UIPanel::Open;
    // A past run's preview at the marker's screen position.
    void ShowDeployment(std::shared_ptr<Deployment> deployment, float x, float y);
    void HideDeployment();
    void ShowMessages(bool instant);
    void HideMessages(bool instant);
    // A frame after opening, the first marker takes the gamepad focus.
    Brasswick::Engine::Routine CrtSelectGamepadObject(Brasswick::Engine::ObjectRef<UIStarholdDeploymentPointer> pointer);

    enum class Field { deploymentPreview, campaignSectorMorkhal, campaignSectorSethnar, campaignSectorTirzhel,
                       campaignSectorQuthran, campaignSectorAshbarad, campaignSectorVelkhor, awakeningGauge,
                       containerPointers, storyMessageTeloran, storyMessageMalvessa, COUNT };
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
    std::string paths[static_cast<int>(Field::COUNT)];
};

} // namespace Cindral::Hub
