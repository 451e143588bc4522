#pragma once

#include "platform/serialization/Serializable.h"

#include <memory>
#include <string>
#include <vector>

namespace Cindral::Dungeon::Exploration {

class DungeonEventDialogAction;
class Glyph;

// One choice offered on a page of an event's dialog: its texts, whether it is shown as a glyph
// and which, the click sound it names and the actions it runs.
class DungeonEventDialogChoice : public Brasswick::Engine::Serializable {
public:
    std::string choiceName;  // localisation term
    std::string choiceDesc;  // localisation term
    bool isGlyph = false;
    std::shared_ptr<Glyph> glyph;
    // The choice's own click sound; empty leaves it to the kinds of its actions.
    std::string fmodEventClick;
    std::vector<std::shared_ptr<DungeonEventDialogAction>> actions;

    // The actions sorted by priority, lowest first; equal priorities keep their authored order.
    std::vector<std::shared_ptr<DungeonEventDialogAction>> GetActions() const;
    bool IsVisible() const { return true; }
    bool IsAvailable() const { return true; }

    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Exploration
