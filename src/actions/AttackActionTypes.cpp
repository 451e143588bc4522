#include "actions/AttackActionTypes.h"

#include "actions/ActionNodeForgewrightAttack.h"
#include "blackbox/BlackboxText.h"

#include <typeinfo>

namespace Cindral::Dungeon::Actions {

namespace {

template <class T>
std::shared_ptr<IActionINodeAttack> Make()
{
    return std::make_shared<T>();
}

template <class... T>
Brasswick::Engine::NamedRegistry<AttackActionTypes::Factory> Table()
{
    Brasswick::Engine::NamedRegistry<AttackActionTypes::Factory> table("AttackActionTypes");
    (table.Add(Blackbox::BlackboxText::TypeName(typeid(T)), &Make<T>), ...);
    return table;
}

} // namespace

const Brasswick::Engine::NamedRegistry<AttackActionTypes::Factory>& AttackActionTypes::Get()
{
    static const auto table = Table<ActionNodeForgewrightAttack>();
    return table;
}

std::shared_ptr<IActionINodeAttack> AttackActionTypes::Create(std::string_view name)
{
    const Factory* factory = Get().Find(name);
    return factory ? (*factory)() : nullptr;
}

std::shared_ptr<IActionINodeAttack> AttackActionTypes::CreateLike(const IActionINodeAttack& action)
{
    return Create(Blackbox::BlackboxText::TypeName(typeid(action)));
}

} // namespace Cindral::Dungeon::Actions
