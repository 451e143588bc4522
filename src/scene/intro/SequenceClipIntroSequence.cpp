/*
 * Gives the introduction's clips their common tools: caption typing, colour and alpha changes,
 * null-tolerant switching and sound stopping. The two text sounds are static, so all clips see the
 * same pair, and CreateSounds must run before they can be heard. Colour changes and fades on one
 * graphic replace each other, because both first kill the tweens registered on it. Routines and
 * tweens that outlast a frame hold checked references, so a destroyed graphic ends or empties
 * them.
 */
#include "scene/intro/SequenceClipIntroSequence.h"

#include "framework/sound/FmodEventInstance.h"
#include "platform/core/Time.h"
#include "platform/routines/WaitForSeconds.h"

#include <algorithm>
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "scene/intro/IntroSequence.h"

namespace Cindral::Scene {

using Brasswick::Engine::Routine;

namespace {

constexpr const char* kTextLoop = "event:/Ambiance/AMB_sfx_Menu_Intro";
constexpr const char* kTextMusic = "event:/Music/M_Music_Cinematique_TEXTE_intro_Empereur";

// The first `count` characters of a UTF-8 text.
std::string Prefix(const std::string& text, std::size_t count)
{
    // Steps over whole characters by skipping UTF-8 continuation bytes, so a letter is not cut in
    // half. For "né!" and a count of 2 it moves 1 byte, then 2 more, and returns the 3 bytes of
    // "né". A count beyond the end gives the whole text.
    std::size_t at = 0;
    for (std::size_t shown = 0; shown < count && at < text.size(); ++shown) {
        ++at;
        while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
    }
    return text.substr(0, at);
}

std::size_t Characters(const std::string& text)
{
    // Counts the bytes that start a character, the same unit Prefix steps by: "né!" has 4 bytes
    // but counts as 3.
    std::size_t count = 0;
    for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

} // namespace

Routine SequenceClipIntroSequence::DisplayTextCenter(Brasswick::Engine::Label* label)
{
    if (!label) co_return;
    const Brasswick::Engine::ObjectRef<Brasswick::Engine::Label> ref(label);
    label->GetGameObject()->SetActive(true);
    // Read before the label is emptied, since this copy feeds the typing and is put back at the
    // end.
    const std::string text = label->Text();
    const std::size_t total = Characters(text);
    label->SetText("");
    // One more character every 0.025 s of game time, however long the frames are; the whole
    // text stays one more wait before the hold.
    const double end = static_cast<double>(total + 1) * kLetterWait;
    double elapsed = 0.0;
    std::size_t shown = 0;
    while (elapsed < end) {
        co_yield nullptr;
        // The label can disappear during the yield, and the text then has nowhere to go.
        if (!ref) co_return;
        elapsed += Brasswick::Engine::Time::DeltaTime();
        // Works from total elapsed time, so a long frame adds several letters at once: 0.06 s /
        // 0.025 s gives 2. The small addition keeps a quotient just under a whole number, such as
        // 2.99999996 at 0.075 s, from losing a letter. The cap is needed because the loop runs one
        // wait past the last letter.
        const std::size_t due = std::min(total, static_cast<std::size_t>(elapsed / kLetterWait + 1e-6));
        if (due != shown) {
            shown = due;
            const std::string part = Prefix(text, shown);
            ref->SetText(part);
        }
    }
    Brasswick::Engine::WaitForSeconds hold(kCaptionHold);
    co_yield hold;
    if (ref) {
        ref->GetGameObject()->SetActive(false);
        // Typed again on a later visit: the text is put back as it was.
        ref->SetText(text);
    }
}

void SequenceClipIntroSequence::OnDestroyed()
{
    // The sounds are shared, so destroying one clip fades them out for all of them, over 4 s and 8
    // s.
    StopSound(musicCinematicTxtLoop, 4.0f);
    StopSound(musicCinematicTxt, 8.0f);
}

void SequenceClipIntroSequence::CreateSounds()
{
    // Until this has run both pointers are null, which StopSound accepts.
    musicCinematicTxtLoop = std::make_shared<Brasswick::Sound::FmodEventInstance>(kTextLoop);
    musicCinematicTxt = std::make_shared<Brasswick::Sound::FmodEventInstance>(kTextMusic);
}

void SequenceClipIntroSequence::SetColor(Brasswick::Engine::Graphic* graphic, float r, float g, float b, float a)
{
    if (!graphic) return;
    // A fade still running would overwrite the new colour on its next update.
    Brasswick::Engine::Tweens::KillByTarget(graphic);
    graphic->SetColor(Brasswick::Engine::Color{r, g, b, a});
}

std::shared_ptr<Brasswick::Engine::Tween> SequenceClipIntroSequence::FadeAlpha(Brasswick::Engine::Graphic* graphic,
                                                                               float alpha, float duration)
{
    if (!graphic) return nullptr;
    Brasswick::Engine::Tweens::KillByTarget(graphic);
    const Brasswick::Engine::ObjectRef<Brasswick::Engine::Graphic> ref(graphic);
    auto tween = Brasswick::Engine::Tweens::To<float>([ref] { return ref ? ref->Alpha() : 0.0f; },
                                                      [ref](const float& value) {
                                                          if (ref) ref->SetAlpha(value);
                                                      },
                                                      alpha, duration);
    // Registering the graphic as target is what lets a later SetColor or FadeAlpha find this tween
    // and kill it.
    tween->SetTarget(graphic);
    return tween;
}

Routine SequenceClipIntroSequence::Fade(Brasswick::Engine::Graphic* graphic, float alpha, float duration)
{
    std::shared_ptr<Brasswick::Engine::Tween> tween = FadeAlpha(graphic, alpha, duration);
    if (!tween) co_return;
    auto done = std::make_shared<bool>(false);
    // Waits for the kill rather than the completion, so a fade replaced by a later SetColor or
    // FadeAlpha also releases the routine.
    tween->OnKill([done] { *done = true; });
    Brasswick::Engine::WaitWhile fading([done] { return !*done; });
    co_yield fading;
}

void SequenceClipIntroSequence::SetActive(Brasswick::Engine::Component* part, bool active)
{
    if (part) part->GetGameObject()->SetActive(active);
}

void SequenceClipIntroSequence::SetActive(Brasswick::Engine::GameObject* object, bool active)
{
    if (object) object->SetActive(active);
}

void SequenceClipIntroSequence::StopSound(const std::shared_ptr<Brasswick::Sound::FmodEventInstance>& sound, float fade)
{
    StopSound(sound.get(), fade);
}

void SequenceClipIntroSequence::StopSound(Brasswick::Sound::FmodEventInstance* sound, float fade)
{
    if (sound && sound->IsValid()) sound->Stop(fade);
}

} // namespace Cindral::Scene
