#include "ui/StoryDialog.h"

#include "platform/serialization/Archive.h"

namespace Cindral::UI {

std::vector<std::string> StoryDialog::Terms() const
{
    std::vector<std::string> terms;
    terms.reserve(messages.size());
    for (const auto& message : messages) terms.push_back(message.text);
    return terms;
}

void StoryDialog::Serialize(Brasswick::Engine::Archive& archive)
{
    ContentAsset::Serialize(archive);
    archive.Field("messages", messages);
}

} // namespace Cindral::UI
