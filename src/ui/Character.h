#pragma once

#include "platform/content/ContentAsset.h"

namespace Cindral::UI {

// A speaking story character, compared by identity (a mission's giver). Its fields come with the dialogues.
class Character : public Brasswick::Engine::ContentAsset {
public:
    std::string_view TypeName() const override { return "Character"; }
};

} // namespace Cindral::UI
