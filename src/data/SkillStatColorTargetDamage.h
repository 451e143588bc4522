#pragma once

#include "data/ISkillStatColorable.h"

#include <memory>

namespace Cindral::Dungeon::Data {
class ISkill;
}

namespace Cindral::Dungeon::Attacks {

// A damage row's colour, by the damage kind of the first value of the skill's targeting rule
// at `index`: health, physical or energetic armour; no colour for another kind or no value.
class SkillStatColorTargetDamage : public ISkillStatColorable {
public:
    SkillStatColorTargetDamage() = default;
    explicit SkillStatColorTargetDamage(int index) : index(index) {}

    int index = 0;

    void Initialize(const std::any& linkedObject) override;
    std::optional<Brasswick::Engine::Color> GetColor() const override;

    // "index".
    void Serialize(Brasswick::Engine::Archive& archive) override;

private:
    std::weak_ptr<Data::ISkill* const> skill;
};

} // namespace Cindral::Dungeon::Attacks
