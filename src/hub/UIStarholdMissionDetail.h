#pragma once

#include "platform/scene/GameObject.h"
#include "ui/UIPanel.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Brasswick::Engine {
class Routine;
}
namespace Brasswick::GameSystems::Contexts {
class IGameContext;
}
namespace Cindral::UI {
class Character;
}

namespace Cindral::Hub {

class MissionData;

// The mission detail of the mission screen: the giver, the mission's texts, objectives,
// rewards, sector, enemy kinds and difficulty, and the list of the giver's other missions.
// Open, it holds the mission-select context layer.
// Fields, child paths below the panel: "missionGiverPortrait", "imgSector" (Image);
// "characterName", "missionTitle", "missionDescription", "txtObjective", "sectorName",
// "missionDifficulty" (Label); "rewardContainer"; "missionListContainer" (UIPrefabContainer);
// "containerVexil". Templates: "prefabReward" (UIReward), "missionSelectButton" (a state
// button), "prefabVexil" (UIStarholdMissionDetailVexilItem).
class UIStarholdMissionDetail : public Dungeon::UI::UIPanel {
public:
    static constexpr const char* kSoundTitle = "event:/UI/UI_HUB/M_UI_apparition_Titre_de_Mission";
    // Enemy kinds shown at most.
    static constexpr int kMaxVexils = 8;

    std::string missionGiverPortrait;
    std::string characterName;
    std::string missionTitle;
    std::string missionDescription;
    std::string txtObjective;
    std::string sectorName;
    std::string missionDifficulty;
    std::string imgSector;
    std::string prefabReward;
    std::string rewardContainer;
    std::string missionListContainer;
    std::string missionSelectButton;
    std::string containerVexil;
    std::string prefabVexil;

    std::shared_ptr<MissionData> currentMissionData;
    std::vector<std::shared_ptr<MissionData>> availableMissions;
    // Told of each mission chosen in the list.
    std::function<void(const std::shared_ptr<MissionData>&)> onMissionChange;

    // Fills the panel; with the list flag, also the list of the available missions (shown only
    // for two or more).
    void Populate(std::shared_ptr<MissionData> missionData, std::shared_ptr<Cindral::UI::Character> giver,
                  std::vector<std::shared_ptr<MissionData>> missions, bool withList);
    // A mission chosen in the list: shown, the list kept, and the change told.
    void OnMissionSelect(std::shared_ptr<MissionData> missionData);

    // The objectives' lines, "- NAME\n" each, in order (shared with the deployment's summary).
    static std::string ObjectivesText(const MissionData& data);
    // Refills the container with one item of the template per enemy kind the mission shows
    // (lords already beaten and kinds without a definition left out, at most kMaxVexils), each
    // bound to the context and, with the flag, without its legend hook. `owner` names the
    // widget in the warning of a template that gives no item.
    static void FillVexilItems(Brasswick::Engine::GameObject* container, const std::string& prefab,
                               const MissionData& data, Brasswick::GameSystems::Contexts::IGameContext* context,
                               bool withoutLegend, const std::string& owner);

    // Opens with a fresh mission-select layer (never two), the gamepad focus set a frame later.
    void Open(bool instant) override;
    // Closes and takes the mission-select layer off.
    void Close(bool instant) override;

    Brasswick::Engine::GameObject* Part(const std::string& path) const;
    template <class T>
    T* Part(const std::string& path) const
    {
        Brasswick::Engine::GameObject* found = Part(path);
        return found ? found->GetComponent<T>() : nullptr;
    }

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

private:
    void SetLabel(const std::string& path, const std::string& text) const;
    void FillObjectives(const MissionData& data) const;
    void FillRewards(const MissionData& data) const;
    void FillSector(const MissionData& data) const;
    void FillList();
    void FillVexils(const MissionData& data) const;
    void FillDifficulty(const MissionData& data) const;
    Brasswick::Engine::Routine AutoSelectLater();
};

} // namespace Cindral::Hub
