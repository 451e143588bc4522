/*
 * Turns the current language into the factor a sentence's length is scaled by, and saves and loads
 * the table of those factors. At run time the lookup reads a map; in an archive the table is a
 * list of key and value pairs, which Serialize converts both ways.
 */
#include "ui/StoryMessageConfig.h"

#include "platform/core/Log.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/serialization/Archive.h"

#include <algorithm>

namespace Cindral::UI {

void StoryMessageConfig::StoryMessageSerializedConfig::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("key", key);
    archive.Field("value", value);
}

float StoryMessageConfig::GetSentenceFactor() const
{
    const std::string language = Brasswick::Engine::LocalizationManager::CurrentLanguage();
    if (const auto found = languageSentenceLength.find(language); found != languageSentenceLength.end()) {
        return found->second;
    }
    // Each language is noted on its first miss, so repeated lookups log a single warning per
    // config object.
    if (std::find(warned.begin(), warned.end(), language) == warned.end()) {
        warned.push_back(language);
        Brasswick::Engine::Log::Warning("[StoryMessageConfig] '" + name + "': no sentence factor for \"" + language +
                                        "\"; 1 is used");
    }
    return 1.0f;
}

void StoryMessageConfig::Serialize(Brasswick::Engine::Archive& archive)
{
    ContentAsset::Serialize(archive);
    // The list is rebuilt from the map before writing, so edits made only to the list are lost.
    if (archive.IsWriting()) {
        serializedConfig.clear();
        for (const auto& [key, value] : languageSentenceLength) serializedConfig.push_back({key, value});
    }
    archive.Field("serializedConfig", serializedConfig);
    if (archive.IsReading()) {
        // Entries replace the whole map; of two with the same key, the later wins.
        languageSentenceLength.clear();
        for (const StoryMessageSerializedConfig& entry : serializedConfig) languageSentenceLength[entry.key] = entry.value;
    }
}

} // namespace Cindral::UI
