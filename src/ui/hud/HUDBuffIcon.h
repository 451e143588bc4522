#pragma once

#include "platform/scene/Component.h"

#include <memory>

namespace Cindral::Dungeon::Entities {
class INodeBuffable;
}
namespace Cindral::Dungeon::Data {
class Buff;
}

namespace Cindral::Dungeon::UI {

// One buff's icon in a unit's buff list.
class HUDBuffIcon : public Brasswick::Engine::Component {
public:
    Entities::INodeBuffable* owner = nullptr;
    std::shared_ptr<Data::Buff> buff;

    // Brings the icon up to date with its buff; nothing in the base.
    virtual void Refresh() {}
    void Initialize(Entities::INodeBuffable* unit, std::shared_ptr<Data::Buff> held);
};

} // namespace Cindral::Dungeon::UI
