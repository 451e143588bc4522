#pragma once

#include "blackbox/BlackboxText.h"
#include "platform/content/ContentRegistry.h"
#include "platform/serialization/TypeRegistry.h"

#include <type_traits>

namespace Cindral::Dungeon::Data {

// The closed sets of classes that content files and saves may name, one family per base
// (attributes, constraints, buffs, equipment behaviours, behaviour records), each registered
// under its class name. Content gets the asset kinds as assets and the rest as records it may
// embed; saves get every class a saved record may hold.
class DataTypes {
public:
    static bool RegisterContent(Brasswick::Engine::ContentRegistry& content);
    static void RegisterSaved(Brasswick::Engine::TypeRegistry& types);

    template <class... T>
    struct Family {
        static bool RegisterContent(Brasswick::Engine::ContentRegistry& content)
        {
            bool ok = true;
            ((ok = RegisterOne<T>(content) && ok), ...);
            return ok;
        }
        static void RegisterSaved(Brasswick::Engine::TypeRegistry& types)
        {
            (types.Register<T>(Blackbox::BlackboxText::TypeName(typeid(T))), ...);
        }
    };

    // The families, one file each.
    static bool RegisterAttributeContent(Brasswick::Engine::ContentRegistry& content);
    static void RegisterAttributeSaved(Brasswick::Engine::TypeRegistry& types);
    static bool RegisterBuffContent(Brasswick::Engine::ContentRegistry& content);
    static void RegisterBuffSaved(Brasswick::Engine::TypeRegistry& types);
    static bool RegisterEquipmentContent(Brasswick::Engine::ContentRegistry& content);
    static void RegisterEquipmentSaved(Brasswick::Engine::TypeRegistry& types);
    static bool RegisterSkillContent(Brasswick::Engine::ContentRegistry& content);
    static void RegisterSkillSaved(Brasswick::Engine::TypeRegistry& types);
    static bool RegisterTargetingContent(Brasswick::Engine::ContentRegistry& content);
    static void RegisterTargetingSaved(Brasswick::Engine::TypeRegistry& types);

private:
    template <class T>
    static bool RegisterOne(Brasswick::Engine::ContentRegistry& content)
    {
        const std::string name = Blackbox::BlackboxText::TypeName(typeid(T));
        if constexpr (std::is_base_of_v<Brasswick::Engine::ContentAsset, T>) {
            return content.RegisterType<T>(name);
        } else {
            return content.RegisterRecordType<T>(name);
        }
    }
};

} // namespace Cindral::Dungeon::Data
