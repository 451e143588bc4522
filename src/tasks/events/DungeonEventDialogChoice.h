#pragma once

#include "platform/serialization/Serializable.h"

#include <memory>
#include <string>
#include <vector>

namespace Cindral::Dungeon::Exploration {

class DungeonEventDialogAction;

// One choice offered on a page of an event's dialog: its texts, whether it is shown as a glyph,
// the click sound it names and the actions it runs. Here what the event screen reads; the glyph
// it stands for and the choice's ordering come with the event definitions.
class DungeonEventDialogChoice : public Brasswick::Engine::Serializable {
public:
    std::string choiceName;  // localisation term
    std::string choiceDesc;  // localisation term
    bool isGlyph = false;
    // The choice's own click sound; empty leaves it to the kinds of its actions.
    std::string fmodEventClick;
    std::vector<std::shared_ptr<DungeonEventDialogAction>> actions;

    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Exploration
