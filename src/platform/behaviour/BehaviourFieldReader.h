#pragma once

#include "platform/scene/FieldReader.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <string_view>

namespace Brasswick::Engine {

class ExternalBehaviour;
class SharedVariable;

// The fields of one node in a tree file: plain values through Fields(), and shared-variable
// fields bound by name, written { "variable": "<name>" }. A wrong value, an unknown variable
// or a variable of another kind throws ContentError naming the file, the node and the field.
class BehaviourFieldReader {
public:
    BehaviourFieldReader(const nlohmann::json& fields, std::string context, const ExternalBehaviour& behaviour);

    const FieldReader& Fields() const { return reader; }

    // Binds `slot` to the variable the field names. A field the file leaves out gets a
    // variable of its own, so a node never holds a null variable.
    template <class T>
    void Bind(std::string_view field, std::shared_ptr<T>& slot) const
    {
        std::shared_ptr<SharedVariable> variable = Lookup(field);
        if (!variable) {
            if (!slot) slot = std::make_shared<T>();
            return;
        }
        auto typed = std::dynamic_pointer_cast<T>(variable);
        if (!typed) {
            FailKind(field, *variable);
        }
        slot = std::move(typed);
    }
    // Bind for a field the node cannot do without (a result the rest of the tree reads): a
    // file that leaves it out throws ContentError naming the file, the node and the field.
    template <class T>
    void BindRequired(std::string_view field, std::shared_ptr<T>& slot) const
    {
        if (!reader.Has(field)) FailUnbound(field);
        Bind(field, slot);
    }

private:
    std::shared_ptr<SharedVariable> Lookup(std::string_view field) const;
    [[noreturn]] void FailKind(std::string_view field, const SharedVariable& variable) const;
    [[noreturn]] void FailUnbound(std::string_view field) const;

    FieldReader reader;
    const ExternalBehaviour& behaviour;
};

} // namespace Brasswick::Engine
