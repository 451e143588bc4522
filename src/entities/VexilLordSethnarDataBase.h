#pragma once

#include "entities/EntityControllableDataBase.h"

#include <memory>
#include <string>
#include <vector>

namespace Cindral::UI {
class Character;
}

namespace Cindral::Dungeon::Entities {

// The definition of the enemy lord Sethnar.
class VexilLordSethnarDataBase : public EntityControllableDataBase {
public:
    // Who speaks the taunts, the localisation terms they say, and their sound events.
    std::shared_ptr<Cindral::UI::Character> tauntCharacter;
    std::vector<std::string> tauntSentences;
    std::vector<std::string> tauntSentencesEvent;

    std::string_view TypeName() const override { return "VexilLordSethnarDataBase"; }
    TYPE GetEntityType() const override { return TYPE::VEXIL_LORD_SETHNAR; }
    bool IsTroop() const override { return false; }
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Entities
