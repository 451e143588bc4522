#pragma once

#include "ui/UIPanel.h"

#include <string>

namespace Brasswick::Engine {
class GameObject;
class Image;
class Label;
}

namespace Cindral::Hub {

class MissionData;

// The mission's summary in the deployment window: its title, objectives, difficulty, sector
// illustration and enemy kinds.
// Fields, child paths below the panel: "imgSector" (Image), "title", "objective", "difficulty"
// (Label), "containerVexil" (object); template "prefabVexil" (UIStarholdMissionDetailVexilItem).
class UIStarholdDeployMissionPreview : public Dungeon::UI::UIPanel {
public:
    std::string imgSector;
    std::string title;
    std::string objective;
    std::string difficulty;
    std::string containerVexil;
    std::string prefabVexil;

    // A sector without configuration hides the illustration, with a warning; the rest is filled.
    void Populate(const MissionData& data);

    // "VERY_EASY" ... "IMPOSSIBLE"; the number itself for a value between them.
    static std::string DifficultyName(int value);

    Brasswick::Engine::Image* ImgSector() const;
    Brasswick::Engine::Label* Title() const;
    Brasswick::Engine::Label* Objective() const;
    Brasswick::Engine::Label* Difficulty() const;
    Brasswick::Engine::GameObject* ContainerVexil() const;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;
};

} // namespace Cindral::Hub
