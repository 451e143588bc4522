#pragma once

#include "hub/UIStarholdShopPopup.h"
#include "platform/scene/ObjectRef.h"

#include <memory>
#include <string>

namespace Cindral::Hub {

class Blueprint;
class UIBlueprint;
class UIEquipmentInfos;

// The research window's blueprint purchase: the chosen blueprint on the pop-up's own silent
// tile, its equipment tooltip with the price, the price line and the buy button. Buying unlocks
// the blueprint and charges its cost only once the campaign holds it.
// Scene fields, besides the common ones: "uiBlueprint" (child path of the pop-up's own
// UIBlueprint), "containerEquipmentInfo" (child path where the tooltip goes; empty: the root).
class UIStarholdShopBlueprintPopup : public UIStarholdShopPopup {
public:
    static constexpr float kCloseDelay = 1.0f;

    std::string uiBlueprint;
    std::string containerEquipmentInfo;
    // The tile that opened the pop-up.
    Brasswick::Engine::ObjectRef<UIBlueprint> uiBlueprintRef;
    // The pop-up's tooltip, made on the first Show.
    Brasswick::Engine::ObjectRef<UIEquipmentInfos> equipmentInfos;
    // The blueprint on offer.
    std::shared_ptr<Hub::Blueprint> blueprint;

    // Opens on the tile's blueprint; the buy button enabled exactly when it can be bought.
    void Show(UIBlueprint* tile);
    // Not unlocked, offered by this campaign, its prerequisite unlocked (or none), and the
    // currency owned covers its cost.
    bool CanUnlock() const override;

    UIBlueprint* OwnBlueprint() const;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

protected:
    void Buy() override;
    Brasswick::Engine::Routine CompleteBuy() override;
};

} // namespace Cindral::Hub
