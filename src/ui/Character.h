#pragma once

#include "platform/content/ContentAsset.h"

#include <string>
#include <vector>

namespace Cindral::UI {

// A speaking story character, compared by identity (a mission's giver, a sector's lord, a
// voice of the campaign view). Pictures and materials are content names; `characterName` is
// the localisation term of the name shown (the asset's own `name` is its content name).
class Character : public Brasswick::Engine::ContentAsset {
public:
    // A voice sound for sentences of about `length` characters.
    struct DialogEvent {
        std::string dialogEvent;
        int length = 0;
        void Serialize(Brasswick::Engine::Archive& archive);
    };

    std::string characterName;
    std::string portrait;
    std::string matPortrait;
    // The material used over the data-net view; empty for none.
    std::string matPortraitLumivell;
    // The sound event played when the player opens this giver's missions; empty for none.
    std::string sfxMissionOpened;
    // The pause before each sentence of this character is typed.
    float soundDelay = 1.0f;
    std::string baseDialogEvent;
    // By ascending length (a load error otherwise).
    std::vector<DialogEvent> dialogEvents;
    bool dontWaitBetweenSentence = false;

    // The voice sound for a sentence of that many characters: the sound of the entry before the
    // first whose length reaches the scaled length (the base sound before the first entry), the
    // last entry's past them all. In Chinese any of the sounds, at random.
    std::string GetDialogEvent(int sentenceLength) const;

    std::string_view TypeName() const override { return "Character"; }
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::UI
