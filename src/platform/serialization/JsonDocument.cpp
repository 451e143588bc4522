/*
 * Fills the flat node array and text buffer, either from JSON text through nlohmann's event parser
 * or from an already parsed tree, and answers lookups on the result. Both ways collect the
 * children of an open container on a temporary stack and append them to the node array when it
 * closes, so the root lands last, where Root() looks for it. Nodes refer to each other and to text
 * by 32-bit position, so both buffers can grow while being filled. Parse and Assign first drop the
 * previous content, which ends the life of node pointers and text views handed out before.
 */
#include "platform/serialization/JsonDocument.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <stdexcept>

namespace Brasswick::Engine {

using nlohmann::json;

// Receives nlohmann's parse events. The members of an open container are kept on a stack and
// moved, together, to the node array when it closes, so each container's children sit side by
// side there.
class JsonDocument::Builder {
public:
    explicit Builder(JsonDocument& document) : document(document) {}

    bool null() { return Add(Kind::Null); }
    bool boolean(bool value)
    {
        Add(Kind::Boolean);
        stack.back().boolean = value;
        return true;
    }
    bool number_integer(std::int64_t value)
    {
        Add(Kind::Integer);
        stack.back().integer = value;
        return true;
    }
    bool number_unsigned(std::uint64_t value)
    {
        Add(Kind::Unsigned);
        stack.back().unsignedInteger = value;
        return true;
    }
    bool number_float(double value, const std::string&)
    {
        Add(Kind::Float);
        stack.back().number = value;
        return true;
    }
    bool string(std::string& value)
    {
        Add(Kind::String);
        stack.back().text.at = document.AddText(value);
        // AddText has already refused a text too long for 32 bits, so the cast cannot cut the
        // size.
        stack.back().text.size = static_cast<std::uint32_t>(value.size());
        return true;
    }
    // JSON text has no binary values; the event interface just requires the method.
    bool binary(json::binary_t&) { return Add(Kind::Null); }
    bool start_object(std::size_t) { return Open(Kind::Object); }
    bool start_array(std::size_t) { return Open(Kind::Array); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool key(std::string& name)
    {
        keyAt = document.AddText(name);
        keySize = static_cast<std::uint32_t>(name.size());
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error)
    {
        message = error.what();
        return false;
    }

    bool Finish()
    {
        // Text after a complete root, as in "1 2", is an error that still leaves one node on the
        // stack, so the message is checked as well as the size.
        if (!message.empty() || stack.size() != 1) return false;
        // The root has no parent whose Close would move it, so it is added here, behind all other
        // nodes.
        document.nodes.push_back(stack.back());
        return true;
    }

    std::string message;

private:
    bool Add(Kind kind)
    {
        Node node;
        node.kind = kind;
        node.keyAt = keyAt;
        node.keySize = keySize;
        // A name belongs to one node only: in {"a":[1]} the array takes "a" and the 1 inside it
        // gets an empty name.
        keyAt = keySize = 0;
        stack.push_back(node);
        return true;
    }
    bool Open(Kind kind)
    {
        Add(kind);
        // Index of the first child to come, one past the container's own node.
        starts.push_back(stack.size());
        return true;
    }
    // For {"a":[1,2]} the stack holds object, array, 1, 2 and `starts` holds 1, 2. Closing the
    // array moves 1 and 2 to nodes 0 and 1 and gives it first 0, count 2; closing the object moves
    // the array to node 2 and gives it first 2, count 1. Finish then puts the object at node 3.
    bool Close()
    {
        const std::size_t start = starts.back();
        starts.pop_back();
        std::vector<Node>& nodes = document.nodes;
        // Checked before the casts below, which would otherwise wrap and point at the wrong nodes.
        if (nodes.size() + (stack.size() - start) > std::numeric_limits<std::uint32_t>::max()) {
            throw std::length_error("document too large");
        }
        Node& container = stack[start - 1];
        // Taken before the insert, while the end of the array is still where the children will
        // begin.
        container.children.first = static_cast<std::uint32_t>(nodes.size());
        container.children.count = static_cast<std::uint32_t>(stack.size() - start);
        nodes.insert(nodes.end(), stack.begin() + static_cast<std::ptrdiff_t>(start), stack.end());
        stack.resize(start);
        return true;
    }

    JsonDocument& document;
    std::vector<Node> stack;
    std::vector<std::size_t> starts;
    std::uint32_t keyAt = 0;
    std::uint32_t keySize = 0;
};

void JsonDocument::Clear()
{
    nodes.clear();
    chars.clear();
}

std::uint32_t JsonDocument::AddText(std::string_view text)
{
    // Both the position and the size of a text are kept in 32 bits; bounding their sum covers
    // both.
    if (chars.size() + text.size() > std::numeric_limits<std::uint32_t>::max()) throw std::length_error("document too large");
    const auto at = static_cast<std::uint32_t>(chars.size());
    chars.append(text);
    return at;
}

// On failure the document is left empty; Root() must not be called then, as it takes the last node
// of the array.
bool JsonDocument::Parse(std::string_view text, std::string& error)
{
    Clear();
    // Rough sizes from the text, so the buffers grow once or twice rather than twenty times.
    nodes.reserve(text.size() / 16);
    chars.reserve(text.size() / 2);
    Builder builder(*this);
    json::sax_parse(text.begin(), text.end(), &builder);
    if (!builder.Finish()) {
        error = builder.message.empty() ? "incomplete document" : builder.message;
        Clear();
        return false;
    }
    return true;
}

void JsonDocument::Assign(const json& tree)
{
    Clear();
    std::vector<Node> stack;
    AssignValue(tree, stack, 0, 0);
    nodes.push_back(stack.back());
}

// Pushes exactly one node for `value`, after its children have been moved to the node array, and
// calls itself once per child, so the call depth follows the nesting of the tree.
void JsonDocument::AssignValue(const json& value, std::vector<Node>& stack, std::uint32_t keyAt, std::uint32_t keySize)
{
    Node node;
    node.keyAt = keyAt;
    node.keySize = keySize;
    switch (value.type()) {
    case json::value_t::boolean:
        node.kind = Kind::Boolean;
        node.boolean = value.get<bool>();
        break;
    case json::value_t::number_integer:
        node.kind = Kind::Integer;
        node.integer = value.get<std::int64_t>();
        break;
    case json::value_t::number_unsigned:
        node.kind = Kind::Unsigned;
        node.unsignedInteger = value.get<std::uint64_t>();
        break;
    case json::value_t::number_float:
        node.kind = Kind::Float;
        node.number = value.get<double>();
        break;
    case json::value_t::string: {
        node.kind = Kind::String;
        const auto& text = value.get_ref<const std::string&>();
        node.text.at = AddText(text);
        node.text.size = static_cast<std::uint32_t>(text.size());
        break;
    }
    case json::value_t::array:
    case json::value_t::object: {
        node.kind = value.is_array() ? Kind::Array : Kind::Object;
        // The container's own node is pushed only at the end, so its children begin at the current
        // top of the stack; in Builder they begin one above the container.
        const std::size_t start = stack.size();
        for (auto it = value.begin(); it != value.end(); ++it) {
            std::uint32_t childKeyAt = 0;
            std::uint32_t childKeySize = 0;
            // nlohmann's iterators throw from key() unless they walk an object.
            if (value.is_object()) {
                childKeyAt = AddText(it.key());
                childKeySize = static_cast<std::uint32_t>(it.key().size());
            }
            AssignValue(*it, stack, childKeyAt, childKeySize);
        }
        node.children.first = static_cast<std::uint32_t>(nodes.size());
        node.children.count = static_cast<std::uint32_t>(stack.size() - start);
        nodes.insert(nodes.end(), stack.begin() + static_cast<std::ptrdiff_t>(start), stack.end());
        stack.resize(start);
        break;
    }
    default:
        node.kind = Kind::Null;
        break;
    }
    stack.push_back(node);
}

const JsonDocument::Node* JsonDocument::Member(const Node& object, std::string_view name) const
{
    // `object` must be of kind Object, or the union holds something other than children. An empty
    // object may have been given the position just past the nodes of that moment, but the root is
    // added after it, so the index is still valid.
    const Node* first = &nodes[object.children.first];
    // Runs from count - 1 down to 0, and not at all for count 0; going backwards finds the last of
    // several equal names first.
    for (std::uint32_t i = object.children.count; i-- > 0;) {
        const Node& member = first[i];
        if (member.keySize == name.size() && std::string_view(chars).substr(member.keyAt, member.keySize) == name) {
            return &member;
        }
    }
    return nullptr;
}

const char* JsonDocument::KindName(const Node& node)
{
    switch (node.kind) {
    case Kind::Null: return "null";
    case Kind::Boolean: return "boolean";
    case Kind::Integer:
    case Kind::Unsigned:
    case Kind::Float: return "number";
    case Kind::String: return "string";
    case Kind::Array: return "array";
    case Kind::Object: return "object";
    }
    return "null";
}

// Integers beyond 2^53 may be rounded: 9007199254740993 comes back as 9007199254740992. A node
// that is not a number gives 0.0, which only IsNumber tells apart from a real zero.
double JsonDocument::NumberOf(const Node& node)
{
    switch (node.kind) {
    case Kind::Integer: return static_cast<double>(node.integer);
    case Kind::Unsigned: return static_cast<double>(node.unsignedInteger);
    case Kind::Float: return node.number;
    default: return 0.0;
    }
}

} // namespace Brasswick::Engine
