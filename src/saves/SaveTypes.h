#pragma once

#include "platform/serialization/TypeRegistry.h"

#include <string>
#include <utility>

namespace Brasswick::Engine {
class Serializer;
}

namespace Cindral::Saves {

// The closed set of record classes a save file may name, and the serializer the save files are
// written and read with. A type tag in a file that is not registered here fails the read, so
// every save record class is registered in SaveTypes.cpp (one line per class).
class SaveTypes {
public:
    static const Brasswick::Engine::TypeRegistry& Types();
    static const Brasswick::Engine::Serializer& GetSerializer();

    // For records defined outside the game's save code (benchmarks, later records registered
    // at start-up). False when the name or the class is taken.
    template <class T>
    static bool Register(std::string name)
    {
        return MutableTypes().Register<T>(std::move(name));
    }

private:
    static Brasswick::Engine::TypeRegistry& MutableTypes();
};

} // namespace Cindral::Saves

