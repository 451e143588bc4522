#pragma once

#include "entities/EntityControllableDataBase.h"

#include <memory>
#include <string>
#include <vector>

namespace Cindral::UI {
class Character;
}

namespace Cindral::Dungeon::Entities {

// The definition of the rival sect's boss.
class KyrathiBossDataBase : public EntityControllableDataBase {
public:
    // Who speaks the taunts and the localisation terms they say.
    std::shared_ptr<Cindral::UI::Character> tauntCharacter;
    std::vector<std::string> tauntSentences;

    std::string_view TypeName() const override { return "KyrathiBossDataBase"; }
    TYPE GetEntityType() const override { return TYPE::KYRATHI_BOSS; }
    bool IsTroop() const override { return false; }
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Entities
