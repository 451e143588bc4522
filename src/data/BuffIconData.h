#pragma once

#include "platform/content/ContentAsset.h"

#include <string>

namespace Cindral::Dungeon::Data {

// The icon of a buff: a sprite path under the content folder.
class BuffIconData : public Brasswick::Engine::ContentAsset {
public:
    std::string icon;

    std::string_view TypeName() const override { return "BuffIconData"; }
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Data
