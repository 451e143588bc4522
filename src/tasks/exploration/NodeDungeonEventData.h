#pragma once

#include "platform/util/Guid.h"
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

// The saved record of an event node on the exploration map. The event, its glyphs, its room's
// grid position and the started and ended flags are saved; the mission objective and the
// current dialog are run-time links, saved as their GUIDs and found again after loading. Each
// node kind has its own record class deriving from this one.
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

    // Stores the event, a copy of the glyphs, the position and the objective; the dialog
    // becomes the event's start dialog.
    void Setup(std::shared_ptr<DungeonEvent> event, std::vector<std::shared_ptr<Glyph>> eventGlyphs, glm::vec2 roomPosition,
               std::shared_ptr<Objective> eventObjective);
    // Does nothing in every kind.
    virtual void Initialize(Entities::INodeDungeonEvent* node);

    // The GUIDs last written or read (empty for none).
    const Brasswick::Engine::Guid& GetObjectiveGuid() const { return objectiveGuid; }
    const Brasswick::Engine::Guid& GetDungeonEventDialogGuid() const { return dungeonEventDialogGuid; }

    // A loaded record that found no objective or dialog of its own keeps the live one's.
    void Inject(Saves::ISavedInjectable* old, Saves::ISavedInjectable* loaded) override;
    void Serialize(Brasswick::Engine::Archive& archive) override;
    // The links' GUIDs are written from the links.
    void OnBeforeSerialize() override;
    // The links are found again: the objective over every mission, the dialog among the
    // event's; an empty or unknown GUID finds none.
    void OnAfterDeserialize() override;

private:
    Brasswick::Engine::Guid objectiveGuid;
    Brasswick::Engine::Guid dungeonEventDialogGuid;
};

} // namespace Cindral::Dungeon::Exploration
