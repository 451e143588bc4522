#pragma once

#include "data/ISkillStatColorable.h"

namespace Cindral::Dungeon::Attacks {

// A heal row's colour: always the health colour.
class SkillStatColorTargetHeal : public ISkillStatColorable {
public:
    SkillStatColorTargetHeal() = default;
    // The index is not needed: every heal row has the one colour.
    explicit SkillStatColorTargetHeal(int /*index*/) {}

    void Initialize(const std::any& /*linkedObject*/) override {}
    std::optional<Brasswick::Engine::Color> GetColor() const override;

    // No fields.
    void Serialize(Brasswick::Engine::Archive& /*archive*/) override {}
};

} // namespace Cindral::Dungeon::Attacks
