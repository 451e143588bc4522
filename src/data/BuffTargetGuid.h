#pragma once

#include "helpers/SearchNodeFactory.h"
#include "platform/util/Guid.h"

#include <string>
#include <string_view>

namespace Brasswick::Engine {
class Component;
}

namespace Cindral::Dungeon::Data {

// The unit a buff points at, kept as the text of its GUID so the link survives a save.
class BuffTargetGuid {
public:
    // The live unit registered under the text; null for absent or malformed text (saved text
    // may be anything: it names nobody) and for a GUID no registered unit carries.
    template <class T> static T* Read(std::string_view text)
    {
        Brasswick::Engine::Guid guid;
        if (!Brasswick::Engine::Guid::TryParse(text, guid) || guid.IsEmpty()) return nullptr;
        return Config::SearchNodeFactory::GetNode<T>(guid);
    }
    // The GUID text of the identity of the unit's node; empty for no unit, or one whose object
    // has no node or no identity.
    template <class T> static std::string Write(const T* unit)
    {
        return WriteComponent(dynamic_cast<const Brasswick::Engine::Component*>(unit));
    }

private:
    static std::string WriteComponent(const Brasswick::Engine::Component* unit);
};

} // namespace Cindral::Dungeon::Data
