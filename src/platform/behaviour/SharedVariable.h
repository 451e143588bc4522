#pragma once

#include <memory>
#include <string>

namespace Brasswick::Engine {

// A named value of a behaviour tree that its nodes share, of one kind (a name from the
// SharedVariableKinds registry). Each variable remembers the value it was made with, so a
// restart can put it back.
class SharedVariable {
public:
    virtual ~SharedVariable() = default;

    const std::string& Name() const { return name; }
    const std::string& Kind() const { return kind; }
    // Back to the value it was made with.
    virtual void Reset() = 0;
    // A new variable of the same kind, name, value and first value.
    virtual std::unique_ptr<SharedVariable> Clone() const = 0;

private:
    friend class SharedVariableKinds;
    friend class ExternalBehaviour;
    std::string name;
    std::string kind;
};

} // namespace Brasswick::Engine
