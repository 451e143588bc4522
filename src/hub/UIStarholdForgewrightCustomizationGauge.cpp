/*
 * Draws a number as a row of points by rebuilding the row: Clear retires the old points, then
 * AddPoint instantiates the template once per unit and tints it. Retired points can still be
 * listed under the container until their destruction takes place, so Clear, CellCount and
 * CellColor pass over children pending destruction. They find the row through Container, and a
 * null container counts as an empty row.
 */
#include "hub/UIStarholdForgewrightCustomizationGauge.h"

#include "hub/ForgewrightData.h"
#include "platform/core/Application.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Image.h"

namespace Cindral::Hub {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::Color;
using Brasswick::Engine::GameObject;
using Brasswick::Engine::Image;

Image* UIStarholdForgewrightCustomizationGauge::PointImage(const GameObject& point)
{
    // Returns at the first non-null child even if that child has no image; the result is then
    // null, with no fallback to the point's own image.
    for (std::size_t index = 0; index < point.ChildCount(); ++index) {
        if (GameObject* child = point.GetChild(index)) return child->GetComponent<Image>();
    }
    return point.GetComponent<Image>();
}

GameObject* UIStarholdForgewrightCustomizationGauge::Container() const
{
    return container.empty() ? GetGameObject() : ChildPath::FindObject(*GetGameObject(), container);
}

void UIStarholdForgewrightCustomizationGauge::Clear() const
{
    GameObject* parent = Container();
    if (!parent) return;
    // Walks from the end, so a child leaving the list cannot shift the ones still to visit.
    for (std::size_t index = parent->ChildCount(); index > 0; --index) {
        GameObject* child = parent->GetChild(index - 1);
        if (!child || child->IsDestroyPending()) continue;
        // Deactivated first, so the old point disappears even while its destruction is pending.
        child->SetActive(false);
        GameObject::Destroy(child);
    }
}

void UIStarholdForgewrightCustomizationGauge::AddPoint(const Color& color) const
{
    auto* app = Brasswick::Engine::Application::Current();
    GameObject* parent = Container();
    if (!app || !parent || prCell.empty()) return;
    GameObject* point = app->Scenes().Instantiate(prCell, parent);
    if (Image* image = point ? PointImage(*point) : nullptr) image->SetColor(color);
}

void UIStarholdForgewrightCustomizationGauge::Populate(const std::shared_ptr<EntityData>& record, int bonus)
{
    const auto* forgewright = dynamic_cast<const ForgewrightData*>(record.get());
    // A null record also ends up here; the old points are hidden with the object, not cleared.
    if (!forgewright) {
        GetGameObject()->SetActive(false);
        return;
    }
    GetGameObject()->SetActive(true);
    const int used = forgewright->GetUsedEnergy();
    const int total = forgewright->GetTotalEnergy();
    Clear();
    // With total 5, used 2 and no bonus: two cyan, then three white. With bonus 1: five cyan, then
    // one green from the next loop.
    for (int point = 0; point < total; ++point) AddPoint(bonus > 0 || point < used ? kUsed : kFree);
    for (int point = 0; point < bonus; ++point) AddPoint(kBonus);
}

void UIStarholdForgewrightCustomizationGauge::Populate(int value)
{
    GetGameObject()->SetActive(value > 0);
    Clear();
    // Zero or a negative value adds nothing, which leaves an empty, inactive gauge.
    for (int point = 0; point < value; ++point) AddPoint(kUsed);
}

int UIStarholdForgewrightCustomizationGauge::CellCount() const
{
    const GameObject* parent = Container();
    if (!parent) return 0;
    int count = 0;
    for (std::size_t index = 0; index < parent->ChildCount(); ++index) {
        const GameObject* child = parent->GetChild(index);
        if (child && !child->IsDestroyPending()) ++count;
    }
    return count;
}

Color UIStarholdForgewrightCustomizationGauge::CellColor(int index) const
{
    const GameObject* parent = Container();
    int seen = 0;
    for (std::size_t at = 0; parent && at < parent->ChildCount(); ++at) {
        const GameObject* child = parent->GetChild(at);
        if (!child || child->IsDestroyPending()) continue;
        // The index counts living points only: with one pending child followed by two living ones,
        // index 1 gives the second living one.
        if (seen++ != index) continue;
        const Image* image = PointImage(*child);
        return image ? image->GetColor() : kFree;
    }
    return kFree;
}

void UIStarholdForgewrightCustomizationGauge::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    container = fields.GetString("container", container);
    prCell = fields.GetString("prCell", prCell);
    if (!prCell.empty()) fields.RequireTemplate("prCell", prCell);
}

void UIStarholdForgewrightCustomizationGauge::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    ChildPath::CheckObject(fields, *GetGameObject(), "container", container);
}

} // namespace Cindral::Hub
