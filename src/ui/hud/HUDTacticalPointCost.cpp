/*
 * Show stores the values and moves the object first, then has the screen mark place an anchor, and
 * last writes the number into a label found under that anchor. Each step depends on the one
 * before: without an anchor there is nothing to search for a label. Hide and OnDestroy pass the
 * same object's state on to the mark.
 */
#include "ui/hud/HUDTacticalPointCost.h"

#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Label.h"
#include "ui/mission/UIHud.h"

#include <string>

namespace Cindral::Dungeon::UI {

void HUDTacticalPointCost::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    screen.Load(fields, "label", "the cost's number");
}

void HUDTacticalPointCost::Show(glm::vec3 position, Brasswick::Engine::Camera* camera, int value, Brasswick::Engine::Color tint)
{
    cost = value;
    color = tint;
    GetGameObject()->GetTransform().SetPosition(position);
    GetGameObject()->SetActive(true);
    if (!camera) return;
    UIHud* shown = screen.Place(*GetGameObject(), position, camera);
    if (!shown) return;
    // Searched for only while the handle is empty, so later shows reuse the label.
    if (!label) label = shown->GetGameObject()->GetComponentInChildren<Brasswick::Engine::Label>(true);
    if (Brasswick::Engine::Label* number = label.Get()) {
        number->SetText(std::to_string(cost));
        number->SetColor(color);
    } else if (!labelWarned) {
        // Show can run many times on the same template; the flag keeps this to one warning per
        // element.
        labelWarned = true;
        Brasswick::Engine::Log::Warning("HUDTacticalPointCost \"" + GetGameObject()->Name() + "\": label template '" +
                                        screen.TemplatePath() + "' holds no label");
    }
    shown->Show();
}

void HUDTacticalPointCost::Hide()
{
    GetGameObject()->SetActive(false);
    screen.Hide();
}

void HUDTacticalPointCost::OnDestroy() { screen.Remove(*GetGameObject()); }

} // namespace Cindral::Dungeon::UI
