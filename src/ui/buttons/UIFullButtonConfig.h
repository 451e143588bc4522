#pragma once

#include "platform/content/ContentAsset.h"

#include <string>

namespace Cindral::Dungeon::UI {

// A shared look of full buttons: the sprites (UI atlas names) of its four images.
class UIFullButtonConfig : public Brasswick::Engine::ContentAsset {
public:
    std::string background;
    std::string icon;
    std::string border;
    std::string halo;

    std::string_view TypeName() const override { return "UIFullButtonConfig"; }
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::UI
