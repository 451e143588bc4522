#pragma once

#include "platform/content/ContentAsset.h"

#include <string>

namespace Cindral::Dungeon::UI {

// A shared set of button sprites (UI atlas names), one per state.
class UIStateButtonSpriteSwapEffectConfig : public Brasswick::Engine::ContentAsset {
public:
    std::string normal;
    std::string highlighted;
    std::string disabled;
    std::string pressed;

    std::string_view TypeName() const override { return "UIStateButtonSpriteSwapEffectConfig"; }
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::UI
