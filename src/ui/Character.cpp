/*
 * Holds a speaking character's data and picks the sound event for a sentence. The pick is random
 * when the system language is Chinese; otherwise the sentence length is scaled and looked up in
 * `dialogEvents`, a list whose ascending order is checked on reading.
 */
#include "ui/Character.h"

#include "platform/core/Random.h"
#include "platform/serialization/Archive.h"
#include "platform/system/SystemInfo.h"
#include "ui/StoryManager.h"
#include "ui/StoryMessageConfig.h"

namespace Cindral::UI {

void Character::DialogEvent::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("dialogEvent", dialogEvent);
    archive.Field("length", length);
}

std::string Character::GetDialogEvent(int sentenceLength) const
{
    using Brasswick::Engine::SystemLanguage;
    const SystemLanguage language = Brasswick::Engine::SystemInfo::GetSystemLanguage();
    if (language == SystemLanguage::Chinese || language == SystemLanguage::ChineseSimplified ||
        language == SystemLanguage::ChineseTraditional) {
        // Slot 0 stands for the base event and the rest are shifted by one: with 3 events the pick
        // runs from 0 to 3, and 3 reads `dialogEvents[2]`.
        const int pick = Brasswick::Engine::Random::Range(0, static_cast<int>(dialogEvents.size()) + 1);
        return pick == 0 ? baseDialogEvent : dialogEvents[pick - 1].dialogEvent;
    }
    const auto config = Dungeon::UI::StoryManager::staticConfig.lock();
    // The configuration is held weakly, so it may be gone; 5 is used then.
    const float factor = config ? config->GetSentenceFactor() : 5.0f;
    const int length = static_cast<int>(static_cast<float>(sentenceLength) * factor);
    for (std::size_t i = 0; i < dialogEvents.size(); ++i) {
        // Takes the entry before the first one that is long enough. With lengths 30, 50 and 80, a
        // sentence of 12 at factor 5 gives 60 and picks the 50 entry; 20 picks the base event, and
        // 100 runs off the end and picks the last.
        if (dialogEvents[i].length >= length) return i == 0 ? baseDialogEvent : dialogEvents[i - 1].dialogEvent;
    }
    return dialogEvents.empty() ? baseDialogEvent : dialogEvents.back().dialogEvent;
}

void Character::Serialize(Brasswick::Engine::Archive& archive)
{
    ContentAsset::Serialize(archive);
    archive.Field("characterName", characterName);
    archive.Field("portrait", portrait);
    archive.Field("matPortrait", matPortrait);
    archive.Field("matPortraitLumivell", matPortraitLumivell);
    archive.Field("sfxMissionOpened", sfxMissionOpened);
    archive.Field("soundDelay", soundDelay);
    archive.Field("baseDialogEvent", baseDialogEvent);
    archive.Field("dialogEvents", dialogEvents);
    archive.Field("dontWaitBetweenSentence", dontWaitBetweenSentence);
    if (archive.IsReading()) {
        // GetDialogEvent stops at the first match, so an unsorted list would hide later entries.
        // Equal neighbours are accepted, and starting at 1 covers empty and single-entry lists.
        for (std::size_t i = 1; i < dialogEvents.size(); ++i) {
            if (dialogEvents[i].length < dialogEvents[i - 1].length) {
                archive.Fail("dialogEvents: the lengths must ascend, " + std::to_string(dialogEvents[i].length) +
                             " comes after " + std::to_string(dialogEvents[i - 1].length));
            }
        }
    }
}

} // namespace Cindral::UI
