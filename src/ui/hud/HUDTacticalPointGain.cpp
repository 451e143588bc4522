/*
 * Pops a gain text in, holds it and shrinks it away on one tween sequence. Both Show overloads
 * write the text and then call Play, which replaces any running sequence; its completion calls
 * Hide. The isComplete flag follows that cycle and is what callers poll through Update.
 */
#include "ui/hud/HUDTacticalPointGain.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/Sequence.h"
#include "platform/tweens/Tweens.h"
#include "platform/ui/Label.h"
#include "ui/hud/HUDTween.h"

#include <string>

namespace Cindral::Dungeon::UI {

using namespace Brasswick::Engine;

void HUDTacticalPointGain::Show(int number)
{
    ShowText("+ " + std::to_string(number));
    Play();
}

void HUDTacticalPointGain::Show()
{
    ShowText(Text() ? Text()->Text() : std::string());
    Play();
}

void HUDTacticalPointGain::Play()
{
    isComplete = false;
    if (sequence) sequence->Kill();
    sequence.reset();
    Label* text = Text();
    if (!text) return;
    GameObject& object = *text->GetGameObject();
    // Scale tweens left on the label would fight the new sequence over the same scale.
    Tweens::KillByTarget(&object.GetTransform());
    object.GetTransform().SetLocalScale(glm::vec3(0.0f));
    sequence = Tweens::NewSequence();
    auto grow = HUDTween::Scale(object, glm::vec3(1.0f), POP_SECONDS);
    grow->SetEase(Ease::OutBack);
    auto shrink = HUDTween::Scale(object, glm::vec3(0.0f), POP_SECONDS);
    shrink->SetEase(Ease::OutSine);
    sequence->Append(grow);
    sequence->AppendInterval(HOLD_SECONDS);
    sequence->Append(shrink);
    // The callback holds a raw this, so the weak handle to the owner is tested before any member
    // is touched.
    const ObjectRef<GameObject> held(GetGameObject());
    sequence->OnComplete([this, held] {
        if (!held.Get()) return;
        // Dropped first so that Hide finds no sequence and does not kill the one that is just
        // completing.
        sequence.reset();
        Hide();
    });
}

void HUDTacticalPointGain::Hide()
{
    isComplete = true;
    if (sequence) {
        // The member is emptied before the kill, so code run by Kill no longer sees this sequence
        // in it.
        auto playing = std::move(sequence);
        sequence.reset();
        playing->Kill();
    }
    HUDScreenLabel::Hide();
}

void HUDTacticalPointGain::OnDestroy()
{
    if (sequence) sequence->Kill();
    sequence.reset();
}

} // namespace Cindral::Dungeon::UI
