/*
 * Keeps a pointer-following tooltip made of rows instantiated from a template. AddLine creates a
 * row under the container and records a reference to it; Show activates the object, rebuilds the
 * layout and moves it to the pointer; Update repeats the move; Hide empties the list and
 * deactivates the object. Initialize caches the rect that Place moves. AddLine doesn't activate
 * the object, so a caller adds rows first and then calls Show, which does nothing while the list
 * is empty.
 */
#include "ui/mission/UIMouseInfo.h"

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/input/InputSystem.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "ui/mission/UIMouseInfoLine.h"

namespace Cindral::Dungeon::UI {

using namespace Brasswick::Engine;

UIMouseInfo::UIMouseInfo() = default;
UIMouseInfo::~UIMouseInfo() = default;

void UIMouseInfo::LoadFields(const FieldReader& fields)
{
    prefabUIMouseInfoLine = fields.GetString("prefabUIMouseInfoLine", prefabUIMouseInfoLine);
    containerPath = fields.GetString("container", containerPath);
}

void UIMouseInfo::CheckFieldPaths(const FieldReader& fields) const
{
    ChildPath::CheckObject(fields, *GetGameObject(), "container", containerPath);
}

GameObject* UIMouseInfo::Container() const
{
    return ChildPath::FindObject(*GetGameObject(), containerPath);
}

void UIMouseInfo::Initialize()
{
    rectTransform = GetGameObject()->GetComponent<RectTransform>();
}

void UIMouseInfo::Hide()
{
    // Emptying the list makes a later Show return at once until AddLine succeeds again.
    lines.clear();
    if (GameObject* container = Container()) {
        for (std::size_t i = 0; i < container->ChildCount(); ++i) GameObject::Destroy(container->GetChild(i));
    }
    GetGameObject()->SetActive(false);
}

void UIMouseInfo::Show()
{
    if (lines.empty()) return;
    GetGameObject()->SetActive(true);
    Layout();
    Place();
}

// Each failure on the way logs a warning and returns before the row is recorded, so the list takes
// in only rows that carry a UIMouseInfoLine.
void UIMouseInfo::AddLine(std::string_view text, const Color& color)
{
    const std::string name = GetGameObject()->Name();
    GameObject* container = Container();
    if (!container) {
        Log::Warning("[UIMouseInfo] '" + name + "': no container at \"" + containerPath + "\"; the line \"" +
                     std::string(text) + "\" is not shown");
        return;
    }
    Application* app = Application::Current();
    if (prefabUIMouseInfoLine.empty() || !app) {
        Log::Warning("[UIMouseInfo] '" + name + "': no prefabUIMouseInfoLine; the line \"" + std::string(text) +
                     "\" is not shown");
        return;
    }
    std::string error;
    GameObject* row = app->Scenes().Instantiate(prefabUIMouseInfoLine, container, &error);
    UIMouseInfoLine* line = row ? row->GetComponent<UIMouseInfoLine>() : nullptr;
    if (!line) {
        Log::Warning("[UIMouseInfo] '" + name + "': the prefabUIMouseInfoLine \"" + prefabUIMouseInfoLine +
                     "\" gives no UIMouseInfoLine" + (error.empty() ? "" : " (" + error + ")"));
        // An object made from a template without the component is destroyed, so it doesn't stay in
        // the container unrecorded.
        if (row) GameObject::Destroy(row);
        return;
    }
    row->GetTransform().SetLocalPosition(glm::vec3(0.0f));
    row->GetTransform().SetLocalScale(glm::vec3(1.0f));
    lines.emplace_back(line);
    if (Label* label = line->GetLabel()) label->SetText(text);
    line->color = color;
    // The row is rebuilt before the container, so that the container arranges rows whose size
    // already fits the new text.
    if (auto* rect = row->GetComponent<RectTransform>()) LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    if (auto* rect = container->GetComponent<RectTransform>()) LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    Place();
}

// A row destroyed since AddLine leaves an empty reference, which is skipped, so the result can be
// shorter than the list.
std::vector<UIMouseInfoLine*> UIMouseInfo::Lines() const
{
    std::vector<UIMouseInfoLine*> shown;
    for (const auto& line : lines) {
        if (UIMouseInfoLine* live = line.Get()) shown.push_back(live);
    }
    return shown;
}

void UIMouseInfo::Layout() const
{
    for (UIMouseInfoLine* line : Lines()) {
        if (auto* rect = line->GetGameObject()->GetComponent<RectTransform>()) {
            LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
        }
    }
    GameObject* container = Container();
    if (auto* rect = container ? container->GetComponent<RectTransform>() : nullptr) {
        LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    }
}

// Falls back to a lookup when Initialize hasn't cached the rect, and leaves the position as it is
// without a rect or an input system. A pointer at (100, 200) gives an anchored position of (116,
// 208).
void UIMouseInfo::Place() const
{
    RectTransform* rect = rectTransform ? rectTransform : GetGameObject()->GetComponent<RectTransform>();
    const InputSystem* input = InputSystem::Current();
    if (!rect || !input) return;
    rect->SetAnchoredPosition(input->GetMouse().Position() + kPointerOffset);
}

void UIMouseInfo::Update()
{
    Place();
}

} // namespace Cindral::Dungeon::UI
