/*
 * Types a translated line into a label and hides its own object when the label reports the end.
 * OnEnable subscribes and starts the delayed launch; OnDisable unsubscribes, so every activation
 * is paired with one removal and can play the line again.
 */
#include "scene/CutsceneMessage.h"

#include "localization/I2LocalizationManager.h"
#include "platform/routines/Routine.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "scene/ScenePath.h"
#include "ui/UIStarholdProgressiveTextMeshPro.h"

namespace Cindral::Scene {

using Dungeon::UI::UIStarholdProgressiveTextMeshPro;

void CutsceneMessage::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    message = fields.GetString("message", message);
    textPath = fields.GetString("txtMessage", textPath);
}

void CutsceneMessage::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    Brasswick::Engine::ChildPath::Check<UIStarholdProgressiveTextMeshPro>(fields, *GetGameObject(), "txtMessage", textPath,
                                                                          "UIStarholdProgressiveTextMeshPro");
}

void CutsceneMessage::Awake()
{
    if (!txtMessage) txtMessage = Brasswick::Engine::ChildPath::Find<UIStarholdProgressiveTextMeshPro>(*GetGameObject(), textPath);
}

void CutsceneMessage::OnEnable()
{
    // Looks again if Awake found no label, so a label that has appeared since is still picked up.
    if (!txtMessage) txtMessage = Brasswick::Engine::ChildPath::Find<UIStarholdProgressiveTextMeshPro>(*GetGameObject(), textPath);
    if (!txtMessage) {
        ScenePath::ReportMissing(*GetGameObject(), "txtMessage", textPath);
        return;
    }
    txtMessage->OnEnd.Add(Brasswick::Delegates::Delegate<>(this, &CutsceneMessage::OnEnd));
    StartRoutine(Delay());
}

void CutsceneMessage::OnDisable()
{
    // The delegate is built anew here; removal relies on it matching the one added by object and
    // method.
    if (txtMessage) txtMessage->OnEnd.Remove(Brasswick::Delegates::Delegate<>(this, &CutsceneMessage::OnEnd));
}

Brasswick::Engine::Routine CutsceneMessage::Delay()
{
    // Waits one frame before translating and typing.
    co_yield nullptr;
    if (!txtMessage) co_return;
    const std::string line = Boot::I2LocalizationManager::TranslateAndFormat(message, {});
    txtMessage->Launch(line);
}

// Deactivating the object also runs OnDisable, which drops the subscription while the label is
// still reporting its end.
void CutsceneMessage::OnEnd() { GetGameObject()->SetActive(false); }

} // namespace Cindral::Scene
