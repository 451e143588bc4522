#pragma once

#include "entities/EntityControllableDataBase.h"

#include <memory>
#include <string>
#include <vector>

namespace Cindral::UI {
class Character;
}

namespace Cindral::Dungeon::Entities {

// The definition of the Orrivax boss.
class VexilOrrivaxDataBase : public EntityControllableDataBase {
public:
    // Who speaks the taunts, the localisation terms they say, and their sound events.
    std::shared_ptr<Cindral::UI::Character> tauntCharacter;
    std::vector<std::string> tauntSentences;
    std::vector<std::string> tauntSentencesEvent;
    // The fire wave's damage range, the placed boss's unless its room authors its own. Read the
    // wrong way round it is a content error naming the file, and the range reads lowest first.
    int minDamageFireWave = 0;
    int maxDamageFireWave = 0;

    std::string_view TypeName() const override { return "VexilOrrivaxDataBase"; }
    TYPE GetEntityType() const override { return TYPE::VEXIL_ORRIVAX; }
    bool IsTroop() const override { return false; }
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Entities
