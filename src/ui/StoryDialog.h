#pragma once

#include "platform/content/ContentAsset.h"
#include "ui/StoryManager.h"

#include <string>
#include <vector>

namespace Cindral::UI {

// A story dialog: its messages in the order they are shown.
class StoryDialog : public Brasswick::Engine::ContentAsset {
public:
    std::vector<Dungeon::UI::StoryManager::StoryMessage> messages;

    std::string_view TypeName() const override { return "StoryDialog"; }
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::UI
