#pragma once

#include "actions/ActionINodeAttack.h"
#include "actions/IActionNodeForgewrightAttack.h"

#include <string>

namespace Cindral::Dungeon::Actions {

// The base of the commanders' ranged weapons: it knows the slot the weapon is in, and plays the
// right hand for WEAPON_RIGHT and the left hand for any other slot. Its own attack shows
// nothing.
class ActionNodeForgewrightAttack : public ActionINodeAttack, public virtual IActionNodeForgewrightAttack {
public:
    ActionNodeForgewrightAttack() = default;

    void BeginAttack() override {}
    using ActionINodeAttack::Attack;
    void Attack(const TargetInfo&, std::optional<glm::vec3>, const HitInfoPtr&) override {}
    void EndAttack() override {}

    IActionNodeForgewrightAttack& SetSlot(Hub::SLOT value) override
    {
        slot = value;
        return *this;
    }
    Hub::SLOT GetSlot() const override { return slot; }
    // Whether the weapon in that hand fires with the loaded animation.
    virtual bool IsLoadedLeft() const { return false; }
    virtual bool IsLoadedRight() const { return false; }

    bool IsRightHand() const { return slot == Hub::SLOT::WEAPON_RIGHT; }
    TRIGGER GetAttackTrigger() const;
    TRIGGER GetAttackEndTrigger() const;
    EVENT GetAttackEvent() const;
    // The weapon's model point for the hand in use: its right-hand name ending in
    // "_WEAPON_RIGHT", or the same name ending in "_WEAPON_LEFT". Empty without a weapon.
    std::string GetPoint() const;

protected:
    // The right-hand model point of the weapon; none here.
    virtual std::string GetPointRight() const { return {}; }

private:
    Hub::SLOT slot = Hub::SLOT::NONE;
};

} // namespace Cindral::Dungeon::Actions
