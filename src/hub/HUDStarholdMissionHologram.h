#pragma once

#include "platform/routines/RoutineHandle.h"
#include "platform/scene/Component.h"

#include <memory>
#include <string>

namespace Brasswick::Engine {
class GameObject;
class Routine;
class Tween;
}

namespace Cindral::Hub {

class MissionData;

// The planet hologram over the mission table. Here in its least form: it remembers the mission
// shown and runs one show or hide routine at a time (a new call restarts it); the level hologram
// pops up for the launch.
// Scene field: "levelHologram" (child path of the level hologram).
class HUDStarholdMissionHologram : public Brasswick::Engine::Component {
public:
    static constexpr float kLevelHologramScale = 6.0f;
    static constexpr float kLevelHologramDuration = 0.75f;
    static constexpr float kLevelHologramDelay = 0.5f;

    // The mission of the last Show; null before any or after a Hide.
    std::shared_ptr<MissionData> mission;
    // Shown once the show routine has run, hidden once the hide routine has.
    bool shown = false;
    // How many show and hide routines were started.
    int showStarts = 0;
    int hideStarts = 0;

    void Show(const std::shared_ptr<MissionData>& data);
    void Hide();
    // Activates the level hologram and scales it from 0 to 6 after a short delay; the tween
    // made, or null without a level hologram (warned).
    std::shared_ptr<Brasswick::Engine::Tween> ShowHologram();
    Brasswick::Engine::GameObject* LevelHologram() const;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

private:
    void Restart(Brasswick::Engine::Routine routine);
    Brasswick::Engine::Routine CrtShow();
    Brasswick::Engine::Routine CrtHide();

    std::string levelHologram;
    Brasswick::Engine::RoutineHandle routine;
};

} // namespace Cindral::Hub
