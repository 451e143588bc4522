/*
 * Fades a label's text in letter by letter with two routines that run side by side. Play starts
 * Read, which walks the laid-out characters at the reading speed and records the visible ones in
 * charInfos; Fade raises the alpha of the recorded ones and drops those that are opaque. The flag
 * playing tells Fade that more letters may come, so it finishes once Read is done and the list is
 * empty. End stops both routines and shows the text at once. Awake finds the label and its colour,
 * which the other methods rely on.
 */
#include "ui/UIProgressiveFadingText.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/render/Color32.h"
#include "platform/routines/Routine.h"
#include "platform/routines/WaitForSeconds.h"
#include "platform/routines/WaitUntil.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Label.h"

#include <algorithm>

namespace Cindral::Dungeon::UI {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::Label;

void UIProgressiveFadingText::Awake()
{
    if (!textComponent) {
        textComponent = textPath.empty() ? GetGameObject()->GetComponent<Label>()
                                         : ChildPath::Find<Label>(*GetGameObject(), textPath);
    }
    if (!textComponent) return;
    // The colour is read before the label is hidden, so baseColor does not pick up the zero alpha.
    baseColor = textComponent->GetColor();
    textComponent->SetAlpha(0.0f);
}

void UIProgressiveFadingText::Start()
{
    if (playOnAwake) Play();
}

void UIProgressiveFadingText::Play()
{
    isEnded = false;
    // Both routines of an earlier run are stopped first, since two runs would share charInfos,
    // playing and baseColor.
    if (reading.IsValid()) StopRoutine(reading);
    if (fading.IsValid()) StopRoutine(fading);
    reading = StartRoutine(Read());
}

Brasswick::Engine::Routine UIProgressiveFadingText::Read()
{
    charInfos.clear();
    // Must be set before Fade is started below: with an empty list and playing still false, Fade's
    // loop would end at once.
    playing = true;
    Brasswick::Engine::WaitForSeconds settle(0.1f);
    co_yield settle;
    float characterTime = 0.0f;
    if (characterPerSecond > 0) {
        characterTime = 1.0f / static_cast<float>(characterPerSecond);
    } else {
        Brasswick::Engine::Log::Warning("[UIProgressiveFadingText] '" + GetGameObject()->Name() +
                                        "': characterPerSecond is " + std::to_string(characterPerSecond) +
                                        ", the text fades in all at once");
    }
    if (textComponent) {
        Brasswick::Engine::Color transparent = baseColor;
        transparent.a = 0.0f;
        textComponent->SetColor(transparent);
    }
    fading = StartRoutine(Fade());
    const int count = textComponent ? textComponent->CharacterCount() : 0;
    // Time owed to the letters: several letters share a frame when they are faster than it.
    float owed = 0.0f;
    for (int i = 0; i < count; ++i) {
        const Brasswick::Engine::TextCharacter& character = textComponent->Characters()[i];
        if (character.visible) {
            charInfos.push_back(CharInfo{i, 0.0f, 0});
            baseColor.a = 0.0f;
        }
        // Without a reading speed the loop runs through with no yield, so the letters are recorded
        // together and the pauses at full stops and line breaks are skipped too.
        if (isEnded || characterTime <= 0.0f) continue;
        // At 100 characters per second a letter costs 0.01 s. With frames of 0.025 s the first
        // letter leaves -0.01, the next frame lifts that to 0.015, and the second and third
        // letters are both recorded in it before owed falls to -0.005.
        owed -= characterTime;
        while (owed < 0.0f) {
            co_yield nullptr;
            owed += Brasswick::Engine::Time::DeltaTime();
        }
        const char32_t c = textComponent->Characters()[i].codepoint;
        if (c != U'.' && c != U'\n') continue;
        if (smartWait) {
            // This wait relies on Fade running alongside to empty charInfos. The reset after it
            // drops time left over from before the pause.
            Brasswick::Engine::WaitUntil faded([this] { return charInfos.empty(); });
            co_yield faded;
            owed = 0.0f;
        } else {
            Brasswick::Engine::WaitForSeconds pause(c == U'.' ? waitOnPoint : waitOnSlashN);
            co_yield pause;
        }
    }
    playing = false;
}

void UIProgressiveFadingText::StepCharacters(float amount)
{
    for (CharInfo& info : charInfos) {
        info.alpha = std::min(1.0f, info.alpha + amount);
        // The alpha of baseColor is working space here and is left at the last letter's value;
        // Fade and End set it back to 1.
        baseColor.a = info.alpha;
        Brasswick::Engine::Color color = baseColor;
        const Brasswick::Engine::Color32 corner = Brasswick::Engine::Color32::From(color);
        const Brasswick::Engine::Color32 corners[4] = {corner, corner, corner, corner};
        if (textComponent) textComponent->SetCharacterColors(info.vIndex, corners);
    }
    std::erase_if(charInfos, [](const CharInfo& info) { return info.alpha >= 1.0f; });
}

Brasswick::Engine::Routine UIProgressiveFadingText::Fade()
{
    const float stepTime = fadeTime / 100.0f;
    // A fadeTime of 0.5 gives steps of 0.005 s: a frame of 0.016 s lifts owed from -0.005 to
    // 0.011, and three steps run in it. With a fadeTime of zero or less, one full step makes a
    // letter opaque.
    const float step = stepTime > 0.0f ? 0.01f : 1.0f;
    // Time owed to the fade: a frame longer than a step runs as many steps as fit in it.
    float owed = 0.0f;
    while (playing || !charInfos.empty()) {
        StepCharacters(step);
        if (isEnded) continue;
        owed -= stepTime;
        while (owed <= 0.0f) {
            co_yield nullptr;
            owed += Brasswick::Engine::Time::DeltaTime();
        }
    }
    baseColor.a = 1.0f;
    if (textComponent) textComponent->SetColor(baseColor);
    if (!isEnded) {
        Brasswick::Engine::WaitForSeconds wait(waitOnEnd);
        co_yield wait;
    }
    onEnd.Invoke();
    isEnded = true;
}

void UIProgressiveFadingText::End()
{
    if (reading.IsValid()) StopRoutine(reading);
    if (fading.IsValid()) StopRoutine(fading);
    reading = {};
    fading = {};
    playing = false;
    charInfos.clear();
    if (textComponent) {
        Brasswick::Engine::GameObject* object = textComponent->GetGameObject();
        if (object->ActiveSelf() && object != GetGameObject()) {
            object->SetActive(false);
            object->SetActive(true);
        }
        baseColor.a = 1.0f;
        textComponent->SetColor(baseColor);
    }
    isEnded = true;
}

void UIProgressiveFadingText::ForceShow()
{
    if (textComponent) textComponent->SetColor(baseColor);
}

void UIProgressiveFadingText::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    characterPerSecond = fields.GetInt("characterPerSecond", characterPerSecond);
    fadeTime = fields.GetFloat("fadeTime", fadeTime);
    smartWait = fields.GetBool("smartWait", smartWait);
    waitOnPoint = fields.GetFloat("waitOnPoint", waitOnPoint);
    waitOnSlashN = fields.GetFloat("waitOnSlashN", waitOnSlashN);
    waitOnEnd = fields.GetFloat("waitOnEnd", waitOnEnd);
    onEnd.Persistent().Load(fields, "onEnd");
    playOnAwake = fields.GetBool("playOnAwake", playOnAwake);
    textPath = fields.GetString("textComponent", textPath);
}

void UIProgressiveFadingText::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    ChildPath::Check<Label>(fields, *GetGameObject(), "textComponent", textPath, "Label");
    onEnd.Persistent().CheckTargets(fields, "onEnd", *GetGameObject());
}

} // namespace Cindral::Dungeon::UI
