#pragma once

#include "hub/MissionData.h"
#include "hub/Objective.h"
#include "platform/scene/Component.h"

#include <memory>
#include <optional>
#include <string>

namespace Brasswick::Engine {
class GameObject;
class Label;
} // namespace Brasswick::Engine

namespace Cindral::Dungeon::UI {

// One objective row: the objective's name (typed again at each refresh when its label carries a
// typewriter), and its success mark once reached; in the mission's lists and the hub's report.
// Content fields (child paths, both optional): "txtObjective" (the name's label; unset: the
// row's own label), "imgIconSuccess" (the success mark). A path naming nothing fails the load.
class UIObjective : public Brasswick::Engine::Component {
public:
    enum class OUTCOME { UNKNOWN, SUCCESS, FAILURE };

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

    // Binds the row to the objective and shows its name (empty without one).
    void Initialize(std::shared_ptr<Exploration::Objective> objective);
    // Shows the outcome: reached when `success`, missed otherwise.
    void Refresh(bool success);
    // The row shown only for a started objective, its name written anew, and the mark for the
    // given state (the objective's own without one).
    void Refresh(std::optional<Exploration::Objective::STATE> state);
    // The report's use: the mark for a successful mission only.
    void Refresh(Hub::MissionData::MISSION_STATE missionState);

    const std::shared_ptr<Exploration::Objective>& GetObjective() const { return objective; }
    OUTCOME Outcome() const { return outcome; }
    const std::string& Text() const { return text; }
    Brasswick::Engine::Label* TextLabel() const;
    Brasswick::Engine::GameObject* SuccessMark() const;

private:
    void Write() const;

    std::string txtObjective;
    std::string imgIconSuccess;
    std::shared_ptr<Exploration::Objective> objective;
    std::string text;
    OUTCOME outcome = OUTCOME::UNKNOWN;
};

} // namespace Cindral::Dungeon::UI
