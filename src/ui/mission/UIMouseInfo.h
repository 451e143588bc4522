#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/util/Color.h"
#include "ui/mission/IUIElement.h"

#include <glm/vec2.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace Brasswick::Engine {
class GameObject;
class RectTransform;
}

namespace Cindral::Dungeon::UI {

class UIMouseInfoLine;

// The cursor tooltip of the mission's widgets: rows added one by one, shown beside the pointer
// (16 px right of it, 8 px above) and following it every frame while shown. A registered
// mission screen, found through UIManager::GetUI. Rows live until the next Hide.
// Scene fields: "prefabUIMouseInfoLine" (template path of one row, with a UIMouseInfoLine),
// "container" (path of the rows' parent below the tooltip's object).
class UIMouseInfo : public Brasswick::Engine::Component, public IUIElement {
public:
    static constexpr glm::vec2 kPointerOffset{16.0f, 8.0f};

    UIMouseInfo();
    ~UIMouseInfo() override;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const override;

    void Initialize() override;
    void Hide() override;
    // Nothing while there are no rows.
    void Show();
    void AddLine(std::string_view text, const Brasswick::Engine::Color& color);

    // The rows shown, in the order added.
    std::vector<UIMouseInfoLine*> Lines() const;

protected:
    void Update() override;

private:
    Brasswick::Engine::GameObject* Container() const;
    void Layout() const;
    void Place() const;

    std::string prefabUIMouseInfoLine;
    std::string containerPath;
    Brasswick::Engine::RectTransform* rectTransform = nullptr;
    std::vector<Brasswick::Engine::ObjectRef<UIMouseInfoLine>> lines;
};

} // namespace Cindral::Dungeon::UI
