#pragma once

#include "platform/scene/ObjectRef.h"
#include "ui/hud/HUDElement.h"

#include <memory>
#include <typeindex>
#include <unordered_map>

namespace Cindral::Dungeon::Entities {
class INodeBuffable;
}
namespace Cindral::Dungeon::Data {
class Buff;
}

namespace Cindral::Dungeon::UI {

class HUDBuffIcon;
class WorldBuffObject;

// A unit's buff marks: at most one icon (in the unit's buff list) and one world object per
// buff class, made from the buff's graphic data in the buff registry.
class HUDBuff : public HUDElement {
public:
    std::unordered_map<std::type_index, Brasswick::Engine::ObjectRef<HUDBuffIcon>> buffIconObjects;
    std::unordered_map<std::type_index, Brasswick::Engine::ObjectRef<WorldBuffObject>> buffWorldObjects;

    // The marks of the buff's class, unless that class shows already. An icon goes to the
    // unit's first buff list (under this element when it has none); a template without its
    // component is warned about and its copy destroyed.
    void Add(Entities::INodeBuffable* unit, const std::shared_ptr<Data::Buff>& buff);
    // The marks of the buff's class go, even if another buff of that class remains.
    void Remove(const Data::Buff& buff);
    void RemoveAll();
    // Every icon, then every world object, brought up to date.
    void Refresh();
    void Hide() override {}

private:
    template <class T>
    T* Make(const std::string& templatePath, const char* part);
};

} // namespace Cindral::Dungeon::UI
