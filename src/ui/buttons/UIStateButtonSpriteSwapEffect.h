#pragma once

#include "ui/buttons/UIStateButtonStateEffect.h"
#include "ui/buttons/UIStateButtonMapper.h"

#include <memory>
#include <optional>
#include <string>

namespace Brasswick::Engine {
class Image;
}

namespace Cindral::Dungeon::UI {

class UIStateButtonSpriteSwapEffectConfig;

// Shows the state's sprite (a UI atlas name; empty: none) on one image, from its own table or
// a shared configuration. Screens may overwrite the table at run time; RevertMapper restores
// the table it had when it was created.
class UIStateButtonSpriteSwapEffect : public UIStateButtonStateEffect {
public:
    struct Mapper : UIStateButtonMapper<std::string> {};

    Brasswick::UI::UiButtonReference<Brasswick::Engine::Image> target;
    bool useConfig = false;
    std::shared_ptr<UIStateButtonSpriteSwapEffectConfig> config;
    // Absent: no table, and the effect shows nothing.
    std::optional<Mapper> stateMap;
    // The table as it was once the effect was created.
    std::optional<Mapper> oldMapper;

    // Copies the configuration's sprites into the table.
    void Setup(const UIStateButtonSpriteSwapEffectConfig& value);
    void RevertMapper();

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    void Awake() override;
    void OnChangeState(UIStateButton::STATE state) override;
    std::string_view Who() const override { return "UIStateButtonSpriteSwapEffect"; }

private:
    // Applies the configuration and keeps the table's copy.
    void Create();
};

} // namespace Cindral::Dungeon::UI
