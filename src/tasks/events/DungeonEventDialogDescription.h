#pragma once

#include "platform/serialization/Serializable.h"

#include <memory>
#include <string>

namespace Cindral::UI {
class Character;
}

namespace Cindral::Dungeon::Exploration {

// One text line of an event's dialog; a line with a character is spoken by it in the story
// dialog. The last three fields go into the story message when the line is spoken.
class DungeonEventDialogDescription : public Brasswick::Engine::Serializable {
public:
    DungeonEventDialogDescription();
    ~DungeonEventDialogDescription() override;

    std::shared_ptr<Cindral::UI::Character> character;  // none for a line nobody speaks
    std::string description;                   // localisation term
    bool onlyOneSentence = false;
    bool oneSoundEventOnly = false;
    std::string customFmodEvent;  // sound event path; empty for none

    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Exploration
