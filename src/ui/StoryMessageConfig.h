#pragma once

#include "platform/content/ContentAsset.h"

#include <map>
#include <string>
#include <vector>

namespace Cindral::UI {

// How long a sentence counts as in each language when a speaker's voice is picked for it: the
// sentence's length is scaled by the current language's factor.
class StoryMessageConfig : public Brasswick::Engine::ContentAsset {
public:
    struct StoryMessageSerializedConfig {
        std::string key;
        float value = 1.0f;
        void Serialize(Brasswick::Engine::Archive& archive);
    };

    std::map<std::string, float> languageSentenceLength;
    std::vector<StoryMessageSerializedConfig> serializedConfig;

    // The factor of the current language; 1, with one warning per language, without an entry.
    float GetSentenceFactor() const;

    std::string_view TypeName() const override { return "StoryMessageConfig"; }
    void Serialize(Brasswick::Engine::Archive& archive) override;

private:
    mutable std::vector<std::string> warned;
};

} // namespace Cindral::UI
