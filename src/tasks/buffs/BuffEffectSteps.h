#pragma once

#include "framework/Libraries/VFXLibrary.h"
#include "platform/routines/Routine.h"
#include "platform/util/Color.h"

#include <glm/vec3.hpp>

#include <string>

namespace Cindral::Dungeon::Blackbox::Tasks {
class Task;
}
namespace Cindral::Dungeon::Entities {
class INode;
class INodeBuffable;
class INodeDestroyable;
class INodeSkillable;
} // namespace Cindral::Dungeon::Entities

namespace Cindral::Dungeon::Buffs::Tasks {

// The pieces the unit buffs' effect tasks show and do, built one way for all of them: the
// battle camera centred on the holder, a text over it, an effect of the effect library, a
// sound, and the flat health hit a buff deals its own holder. Every step goes to the task's lane.
class BuffEffectSteps {
public:
    using Effect = std::string Brasswick::Libraries::VFXLibrary::*;

    // The battle's camera rig moves to the holder's centre at the default speed; without a rig
    // the step is left out with one warning naming `who`.
    static void CentreCamera(Blackbox::Tasks::Task& task, const Entities::INode* holder, float tolerance, const char* who);
    // A text over the holder for `seconds`, on line 1, 2 or 3.
    static void ShowText(Blackbox::Tasks::Task& task, Entities::INode* holder, float seconds, int line, std::string text,
                         Brasswick::Engine::Color color);
    // The library's effect at the point, towards `direction` (none when zero), scaled by
    // `scale`; the step warns and shows nothing when the library or the template is missing.
    static void PlayEffect(Blackbox::Tasks::Task& task, Effect effect, glm::vec3 point, glm::vec3 direction = glm::vec3(0.0f),
                           float scale = 1.0f);
    // The sound played once, without fade.
    static void PlaySound(Blackbox::Tasks::Task& task, const std::string& path);
    static void Wait(Blackbox::Tasks::Task& task, float seconds);
    // The term translated and formatted; the localisation's fallback when it is missing.
    static std::string Term(const char* term);
    static std::string Term(const char* term, int figure);

    // `damage` health taken from the holder whatever its armour, the holder counting as its own
    // killer, run to its end through the hit task. With `ignoreOtherBuff` the holder's own
    // armour-breaking buffs do not join in. Nothing when the holder cannot use skills or be hurt.
    static Brasswick::Engine::Routine FlatHealthHit(Blackbox::Tasks::Task& task, Entities::INodeBuffable* holder, int damage,
                                                    bool ignoreOtherBuff = false);
    // The same hit dealt by `source` (the killer) to `target`.
    static Brasswick::Engine::Routine FlatHealthHit(Blackbox::Tasks::Task& task, Entities::INodeSkillable* source,
                                                    Entities::INodeDestroyable* target, int damage, bool ignoreOtherBuff = false);

    // How a buff hurting its holder over time looks: the text on line 2 for 1.5 s, its colour,
    // the effect and the sound.
    struct Hurt {
        const char* term;
        Brasswick::Engine::Color color;
        Effect effect;
        const char* sound;
        bool ignoreOtherBuff = false;
    };
    // The damage over time on a living holder that can use skills and be hurt: camera
    // (tolerance 1), text, effect and sound, then the flat health hit of `damage`, then 1.3 s.
    // Any other holder: nothing.
    // Cognition the holder's side gains from a kill or a scan: the extraction effect at the
    // holder's centre facing forward, scaled by its size, and the gain on line 3 for 1.3 s, then
    // `points` for the side. A holder without a side: nothing, with one warning.
    static Brasswick::Engine::Routine GainCognition(Blackbox::Tasks::Task& task, Entities::INodeBuffable* holder, int points,
                                                    const char* who);

    static Brasswick::Engine::Routine HurtOverTime(Blackbox::Tasks::Task& task, Entities::INodeBuffable* holder, int damage,
                                                   Hurt look, const char* who);
};

} // namespace Cindral::Dungeon::Buffs::Tasks
