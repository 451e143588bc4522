#pragma once

#include "data/SkillStat.h"

#include <memory>

namespace Cindral::Dungeon::Attacks {

// A row whose name, value text and colour are authored with the skill, shown as they are and
// never marked. Each text is a text item kind (a SkillI2LocItem, whose parameters may read the
// skill); the colour may be absent.
class SkillStatCustom : public SkillStat {
public:
    std::shared_ptr<Brasswick::Localization::ILocalizable> name;
    std::shared_ptr<Brasswick::Localization::ILocalizable> description;
    std::shared_ptr<ISkillStatColorable> color;

    SkillStatCustom();
    ~SkillStatCustom() override;

    void Setup(Data::ISkill* skill) override;
    STATE GetState() const override { return STATE::NEUTRAL; }

    // "name", "description" and "color".
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Attacks
