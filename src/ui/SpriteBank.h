#pragma once

#include "platform/content/ContentAsset.h"

#include <string>
#include <vector>

namespace Cindral::UI {

// A list of pictures (content names) to pick one from at random.
class SpriteBank : public Brasswick::Engine::ContentAsset {
public:
    std::vector<std::string> sprites;

    std::string_view TypeName() const override { return "SpriteBank"; }
    void Serialize(Brasswick::Engine::Archive& archive) override;

    // One of the pictures not left out, drawn uniformly with the shared generator; empty, without
    // a draw, when none is left.
    std::string GetRandom(const std::vector<std::string>& leaveOut = {}) const;
};

} // namespace Cindral::UI
