/*
 * Classifies graph values and builds class objects member by member. TypeOf and NaturalMemberType
 * derive a declaration from the value held, which the two-argument Add uses when the caller gives
 * no type; SlotHolds answers the opposite question, whether a declared slot admits a given shape.
 * Nodes are held through shared pointers, so one object can sit in several places of a graph, and
 * Identity tells such sharing from equal content.
 */
#include "engine/storage/NrbfValue.h"

namespace engine::nrbf {

// The overloads take the exact alternative types, so a std::uint8_t selects Byte rather than being
// widened to Int32. Null and String are never returned, since Value holds those outside Primitive.
PrimitiveType TypeOf(const Primitive& value) {
    struct Visitor {
        PrimitiveType operator()(bool) const { return PrimitiveType::Boolean; }
        PrimitiveType operator()(std::uint8_t) const { return PrimitiveType::Byte; }
        PrimitiveType operator()(std::int8_t) const { return PrimitiveType::SByte; }
        PrimitiveType operator()(std::int16_t) const { return PrimitiveType::Int16; }
        PrimitiveType operator()(std::uint16_t) const { return PrimitiveType::UInt16; }
        PrimitiveType operator()(std::int32_t) const { return PrimitiveType::Int32; }
        PrimitiveType operator()(std::uint32_t) const { return PrimitiveType::UInt32; }
        PrimitiveType operator()(std::int64_t) const { return PrimitiveType::Int64; }
        PrimitiveType operator()(std::uint64_t) const { return PrimitiveType::UInt64; }
        PrimitiveType operator()(float) const { return PrimitiveType::Single; }
        PrimitiveType operator()(double) const { return PrimitiveType::Double; }
        PrimitiveType operator()(const Char&) const { return PrimitiveType::Char; }
        PrimitiveType operator()(const Decimal&) const { return PrimitiveType::Decimal; }
        PrimitiveType operator()(const DateTime&) const { return PrimitiveType::DateTime; }
        PrimitiveType operator()(const TimeSpan&) const { return PrimitiveType::TimeSpan; }
    };
    return std::visit(Visitor{}, value);
}

// Tests the numeric code, so numbers without an enumerator get an answer too: 0, 4 and 17 give
// false. Renumbering the enum would change the result.
bool IsValuePrimitive(PrimitiveType type) {
    const auto code = static_cast<std::uint8_t>(type);
    return code >= 1 && code <= 16 && code != 4;
}

std::string_view ToString(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Boolean: return "Boolean";
        case PrimitiveType::Byte: return "Byte";
        case PrimitiveType::Char: return "Char";
        case PrimitiveType::Decimal: return "Decimal";
        case PrimitiveType::Double: return "Double";
        case PrimitiveType::Int16: return "Int16";
        case PrimitiveType::Int32: return "Int32";
        case PrimitiveType::Int64: return "Int64";
        case PrimitiveType::SByte: return "SByte";
        case PrimitiveType::Single: return "Single";
        case PrimitiveType::TimeSpan: return "TimeSpan";
        case PrimitiveType::DateTime: return "DateTime";
        case PrimitiveType::UInt16: return "UInt16";
        case PrimitiveType::UInt32: return "UInt32";
        case PrimitiveType::UInt64: return "UInt64";
        case PrimitiveType::Null: return "Null";
        case PrimitiveType::String: return "String";
    }
    // Reached only when the number matches no enumerator listed above, for example after a cast
    // from a raw byte.
    return "unknown";
}

// slotPrimitive and arrayType matter only when a PrimitiveArray slot meets a primitive array. With
// slotPrimitive Int32, an Int32 array fits and a Double array does not, while a general array
// passes without its element type being compared.
bool SlotHolds(BinaryType slot, PrimitiveType slotPrimitive, Shape shape, PrimitiveType arrayType) {
    switch (slot) {
        // Even a boxed primitive is refused: the format writes the value of a primitive slot
        // inline, not as a record of its own.
        case BinaryType::Primitive: return false;
        case BinaryType::Object: return true;
        case BinaryType::String: return shape == Shape::String;
        // A class declaration also names array types ("Game.Item[]"), written as the general array.
        case BinaryType::SystemClass:
        // Decided by shape alone; the declared class name and library are not compared here.
        case BinaryType::Class: return shape != Shape::BoxedPrimitive && shape != Shape::String;
        case BinaryType::ObjectArray: return shape == Shape::ObjectArray || shape == Shape::BinaryArray;
        case BinaryType::StringArray: return shape == Shape::StringArray || shape == Shape::BinaryArray;
        case BinaryType::PrimitiveArray:
            return (shape == Shape::PrimitiveArray && arrayType == slotPrimitive) || shape == Shape::BinaryArray;
    }
    return false;
}

std::string_view ToString(Shape shape) {
    switch (shape) {
        case Shape::BoxedPrimitive: return "a primitive value";
        case Shape::String: return "a string";
        case Shape::Class: return "a class";
        case Shape::PrimitiveArray: return "a primitive array";
        case Shape::ObjectArray: return "an object array";
        case Shape::StringArray: return "a string array";
        case Shape::BinaryArray: return "a general array";
    }
    return "a value";
}

std::string_view DeclarationName(BinaryType slot) {
    switch (slot) {
        case BinaryType::Primitive: return "a primitive";
        case BinaryType::String: return "a string";
        case BinaryType::Object: return "an object";
        case BinaryType::SystemClass: return "a system class";
        case BinaryType::Class: return "a class";
        case BinaryType::ObjectArray: return "an object array";
        case BinaryType::StringArray: return "a string array";
        case BinaryType::PrimitiveArray: return "a matching primitive array";
    }
    return "another type";
}

// A null pointer leaves _node at its default, so the result equals a default-constructed Value and
// no empty shared_ptr is stored. The four array constructors below keep the same rule, which lets
// other code use a held node without a null test.
Value::Value(std::shared_ptr<ClassObject> object) {
    if (object) _node = std::move(object);
}
Value::Value(std::shared_ptr<PrimitiveArray> array) {
    if (array) _node = std::move(array);
}
Value::Value(std::shared_ptr<ObjectArray> array) {
    if (array) _node = std::move(array);
}
Value::Value(std::shared_ptr<StringArray> array) {
    if (array) _node = std::move(array);
}
Value::Value(std::shared_ptr<BinaryArray> array) {
    if (array) _node = std::move(array);
}

// Two Values made from the same shared_ptr give the same address; two separate objects with equal
// members do not. A nullptr result means the value has no identity, so two nullptr results do not
// show that values are shared. The address is meaningful only while the node lives.
const void* Value::Identity() const {
    return std::visit(
        [](const auto& node) -> const void* {
            using T = std::decay_t<decltype(node)>;
            // The branch must be if constexpr, because these alternatives have no get() and the
            // other branch would not compile for them.
            if constexpr (std::is_same_v<T, Null> || std::is_same_v<T, Primitive> || std::is_same_v<T, std::string>) {
                return nullptr;
            } else {
                return node.get();
            }
        },
        _node);
}

// Whatever has no narrower declaration falls through to Object, the slot that SlotHolds opens to
// every shape.
MemberType Value::NaturalMemberType() const {
    if (const Primitive* primitive = AsPrimitive()) return MemberType::Of(TypeOf(*primitive));
    if (AsString()) return MemberType::String();
    if (const ClassObject* object = AsClass()) {
        // An empty library is what marks a system class.
        return object->library.empty() ? MemberType::SystemClass(object->name)
                                       : MemberType::Class(object->name, object->library);
    }
    if (const PrimitiveArray* array = AsPrimitiveArray()) return MemberType::PrimitiveArray(array->type);
    if (AsObjectArray()) return MemberType::ObjectArray();
    if (AsStringArray()) return MemberType::StringArray();
    return MemberType::Object();  // null and the general array
}

std::shared_ptr<ClassObject> ClassObject::Make(std::string name, std::string library) {
    auto object = std::make_shared<ClassObject>();
    object->name = std::move(name);
    object->library = std::move(library);
    return object;
}

ClassObject& ClassObject::Add(std::string memberName, Value value) {
    // The type is taken before value is moved from. Written inside the call below, the two could
    // run in either order and the type might describe an emptied value.
    MemberType type = value.NaturalMemberType();
    return Add(std::move(memberName), std::move(value), std::move(type));
}

// Appends without checking that type suits value or that the name is new, so both are up to the
// caller. Returning *this allows chained calls.
ClassObject& ClassObject::Add(std::string memberName, Value value, MemberType type) {
    members.push_back(Member{std::move(memberName), std::move(type), std::move(value)});
    return *this;
}

// Searches in insertion order, so the first of two members with the same name wins. The pointer
// leads into members and should not be kept across a later Add. A member that holds null still
// gives a non-null pointer.
const Value* ClassObject::Find(std::string_view memberName) const {
    for (const Member& member : members) {
        if (member.name == memberName) return &member.value;
    }
    return nullptr;
}

const Value& ClassObject::At(std::string_view memberName) const {
    // Static, so the reference returned for a missing name stays valid after the call. At
    // therefore makes a missing member look like one holding null; use Find to tell them apart.
    static const Value kNull;
    const Value* value = Find(memberName);
    return value ? *value : kNull;
}

}  // namespace engine::nrbf
