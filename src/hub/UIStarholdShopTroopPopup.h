#pragma once

#include "framework/Delegates/Event.h"
#include "hub/UIStarholdShopPopup.h"
#include "platform/scene/ObjectRef.h"

#include <string>

namespace Cindral::Hub {

class UIStarholdTechTreeTroop;
class UIStarholdTroopInfo;

// The research window's troop-tier purchase: the troop's info panel and the buy button. Tiers
// are free; buying records the tier once (with its achievement) and raises `onTroopBought`.
// Scene fields, besides the common ones: "info" (child path of a UIStarholdTroopInfo).
class UIStarholdShopTroopPopup : public UIStarholdShopPopup {
public:
    static constexpr float kCloseDelay = 1.0f;

    std::string info;
    // The node that opened the pop-up.
    Brasswick::Engine::ObjectRef<UIStarholdTechTreeTroop> troop;
    Brasswick::Delegates::Event<> onTroopBought;

    // Opens on the node's troop tier; the info panel shows a new record of its troop (hidden
    // when the tier names none).
    void Show(UIStarholdTechTreeTroop* node);
    // Not unlocked, and the tier below it (if it needs one) is.
    bool CanUnlock() const override;

    UIStarholdTroopInfo* Info() const;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void Buy() override;
    Brasswick::Engine::Routine CompleteBuy() override;
};

} // namespace Cindral::Hub
