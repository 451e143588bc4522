#pragma once

#include "saves/ISavedInjectable.h"

#include <glm/vec2.hpp>

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Entities {
class INodeDungeonEvent;
}

namespace Cindral::Dungeon::Exploration {

class DungeonEvent;
class DungeonEventDialog;
class Glyph;
class Objective;

// The saved record of an event node on the exploration map, in its least form. Here: the
// event, its glyphs, its room's grid position and the started and ended flags are saved; the
// mission objective and the current dialog are run-time links (their saved GUIDs come with the
// event work). Each node kind has its own record class deriving from this one.
class NodeDungeonEventData : public Saves::ISavedInjectable {
public:
    NodeDungeonEventData();
    ~NodeDungeonEventData() override;

    std::shared_ptr<DungeonEvent> dungeonEvent;
    std::vector<std::shared_ptr<Glyph>> glyphs;
    std::shared_ptr<Objective> objective;
    std::shared_ptr<DungeonEventDialog> dungeonEventDialog;
    glm::vec2 position{0.0f};
    bool isStarted = false;
    bool isEnded = false;

    // Stores the event, a copy of the glyphs, the position and the objective.
    void Setup(std::shared_ptr<DungeonEvent> event, std::vector<std::shared_ptr<Glyph>> eventGlyphs, glm::vec2 roomPosition,
               std::shared_ptr<Objective> eventObjective);
    // Does nothing in every kind.
    virtual void Initialize(Entities::INodeDungeonEvent* node);

    // A loaded record takes over the objective and the dialog, which the save does not carry.
    void Inject(Saves::ISavedInjectable* old, Saves::ISavedInjectable* loaded) override;
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Exploration
