#pragma once

#include "platform/scene/Component.h"

#include <memory>
#include <string>

namespace Cindral::Dungeon::Exploration {
class Objective;
}

namespace Cindral::Dungeon::UI {

// One objective row: the objective's name, then its outcome once known (green when reached, red
// otherwise). Writes into the label on its own object; without one it only keeps its state.
class UIObjective : public Brasswick::Engine::Component {
public:
    enum class OUTCOME { UNKNOWN, SUCCESS, FAILURE };

    // Binds the row to the objective and shows its name (empty without one).
    void Initialize(std::shared_ptr<Exploration::Objective> objective);
    // Shows the outcome: reached when `success`, missed otherwise.
    void Refresh(bool success);

    const std::shared_ptr<Exploration::Objective>& GetObjective() const { return objective; }
    OUTCOME Outcome() const { return outcome; }
    const std::string& Text() const { return text; }

private:
    void Write() const;

    std::shared_ptr<Exploration::Objective> objective;
    std::string text;
    OUTCOME outcome = OUTCOME::UNKNOWN;
};

} // namespace Cindral::Dungeon::UI
