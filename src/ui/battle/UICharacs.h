#pragma once

#include "platform/scene/Component.h"
#include "ui/mission/IUIElement.h"

#include <array>
#include <string>

namespace Brasswick::Engine {
class Label;
}
namespace Cindral::Dungeon::Entities {
class INodeAttributable;
}

namespace Cindral::Dungeon::UI {

class UICharac;
class UILife;

// The unit statistics panel beside the party row: name, level, three life lines (health,
// ranged and melee armour) and six statistics lines. Showing it does not fill it: its lines
// are driven one by one.
// Content fields (child paths below the panel): "labelName", "level" (labels), "health",
// "armorRange", "armorMelee" (UILife lines), "characSTR", "characDEX", "characDOD",
// "characCRIT", "characCRITATK", "characMOV" (UICharac lines). A path naming nothing fails the
// load; a part left unset is skipped.
class UICharacs : public Brasswick::Engine::Component, public IUIElement {
public:
    enum PART {
        LABEL_NAME,
        LEVEL,
        HEALTH,
        ARMOR_RANGE,
        ARMOR_MELEE,
        CHARAC_STR,
        CHARAC_DEX,
        CHARAC_DOD,
        CHARAC_CRIT,
        CHARAC_CRITATK,
        CHARAC_MOV,
        PART_COUNT
    };

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

    void Initialize() override {}
    // Shows the panel; the unit is not read.
    void Show(Entities::INodeAttributable* unit = nullptr);
    void Hide() override;

    bool IsShown() const;
    Brasswick::Engine::Label* LabelName() const;
    Brasswick::Engine::Label* Level() const;
    // HEALTH, ARMOR_RANGE or ARMOR_MELEE.
    UILife* Life(PART part) const;
    // One of the CHARAC_ parts.
    UICharac* Charac(PART part) const;

private:
    std::array<std::string, PART_COUNT> paths;
};

} // namespace Cindral::Dungeon::UI
