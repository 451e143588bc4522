#pragma once

#include "entities/EntityControllableDataBase.h"

#include <memory>
#include <string>
#include <vector>

namespace Cindral::UI {
class Character;
}

namespace Cindral::Dungeon::Entities {

// The definition of the enemy lord Velkhor.
class VexilLordVelkhorDataBase : public EntityControllableDataBase {
public:
    // Who speaks the taunts, the localisation terms they say, and their sound events.
    std::shared_ptr<Cindral::UI::Character> tauntCharacter;
    std::vector<std::string> tauntSentences;
    std::vector<std::string> tauntSentencesEvent;
    // What the lord says when it falls and when it wins, with their sound events.
    std::vector<std::string> deathSentences;
    std::vector<std::string> deathSentencesEvent;
    std::vector<std::string> winSentences;
    std::vector<std::string> winSentencesEvent;

    std::string_view TypeName() const override { return "VexilLordVelkhorDataBase"; }
    TYPE GetEntityType() const override { return TYPE::VEXIL_LORD_VELKHOR; }
    bool IsTroop() const override { return false; }
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Entities
