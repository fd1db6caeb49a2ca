#pragma once
// The value model of MS-NRBF streams: what a saved object graph holds, independent of any C++ type.
// Callers map their own types onto it; the reader never picks a C++ type from the file.
//
// Objects (classes and arrays) are shared nodes: two members holding the same node are written as
// one object plus a reference, and a stream that references one object twice reads back as one
// shared node. Strings are plain values; equal strings are written once.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace engine::nrbf {

enum class PrimitiveType : std::uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

enum class BinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

enum class BinaryArrayType : std::uint8_t {
    Single = 0,
    Jagged = 1,
    Rectangular = 2,
    SingleOffset = 3,
    JaggedOffset = 4,
    RectangularOffset = 5,
};

struct Char {
    char32_t codePoint = 0;
    friend bool operator==(const Char&, const Char&) = default;
};
// Decimals travel as their invariant text ("-12.50").
struct Decimal {
    std::string text;
    friend bool operator==(const Decimal&, const Decimal&) = default;
};
// Ticks in the low 62 bits, the kind (unspecified, UTC, local) in the top two.
struct DateTime {
    std::int64_t raw = 0;
    std::int64_t Ticks() const { return raw & 0x3FFF'FFFF'FFFF'FFFFLL; }
    int Kind() const { return static_cast<int>((static_cast<std::uint64_t>(raw) >> 62) & 3U); }
    friend bool operator==(const DateTime&, const DateTime&) = default;
};
struct TimeSpan {
    std::int64_t ticks = 0;
    friend bool operator==(const TimeSpan&, const TimeSpan&) = default;
};

using Primitive = std::variant<bool, std::uint8_t, std::int8_t, std::int16_t, std::uint16_t, std::int32_t,
                               std::uint32_t, std::int64_t, std::uint64_t, float, double, Char, Decimal, DateTime,
                               TimeSpan>;

template <typename T, typename Variant>
struct IsAlternativeOf;
template <typename T, typename... Ts>
struct IsAlternativeOf<T, std::variant<Ts...>> : std::bool_constant<(std::is_same_v<T, Ts> || ...)> {};
template <typename T>
concept PrimitiveValue = IsAlternativeOf<T, Primitive>::value;

PrimitiveType TypeOf(const Primitive& value);
// Whether a type byte names a value that can stand alone as a primitive (not Null, String or unused 4).
bool IsValuePrimitive(PrimitiveType type);
std::string_view ToString(PrimitiveType type);

// How a class member or array element is declared in the stream.
struct MemberType {
    BinaryType kind = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::Null;  // for Primitive and PrimitiveArray
    std::string className;                          // for SystemClass and Class
    std::string library;                            // for Class

    static MemberType Of(PrimitiveType type) { return {BinaryType::Primitive, type, {}, {}}; }
    static MemberType String() { return {BinaryType::String, PrimitiveType::Null, {}, {}}; }
    static MemberType Object() { return {BinaryType::Object, PrimitiveType::Null, {}, {}}; }
    static MemberType SystemClass(std::string name) {
        return {BinaryType::SystemClass, PrimitiveType::Null, std::move(name), {}};
    }
    static MemberType Class(std::string name, std::string library) {
        return {BinaryType::Class, PrimitiveType::Null, std::move(name), std::move(library)};
    }
    static MemberType ObjectArray() { return {BinaryType::ObjectArray, PrimitiveType::Null, {}, {}}; }
    static MemberType StringArray() { return {BinaryType::StringArray, PrimitiveType::Null, {}, {}}; }
    static MemberType PrimitiveArray(PrimitiveType type) { return {BinaryType::PrimitiveArray, type, {}, {}}; }

    friend bool operator==(const MemberType&, const MemberType&) = default;
};

// What a non-primitive slot may hold. The reader and the writer both decide by this one rule, so
// every graph the reader accepts is one the writer can write back.
enum class Shape : std::uint8_t { BoxedPrimitive, String, Class, PrimitiveArray, ObjectArray, StringArray, BinaryArray };
// `arrayType` is the item type of a primitive array. Null fits every non-primitive slot.
bool SlotHolds(BinaryType slot, PrimitiveType slotPrimitive, Shape shape, PrimitiveType arrayType = PrimitiveType::Null);
std::string_view ToString(Shape shape);  // with its article: "a string"
std::string_view DeclarationName(BinaryType slot);  // "a class"

struct ClassObject;
struct PrimitiveArray;
struct ObjectArray;
struct StringArray;
struct BinaryArray;

struct Null {
    friend bool operator==(const Null&, const Null&) = default;
};

class Value {
public:
    using Node = std::variant<Null, Primitive, std::string, std::shared_ptr<ClassObject>,
                              std::shared_ptr<PrimitiveArray>, std::shared_ptr<ObjectArray>,
                              std::shared_ptr<StringArray>, std::shared_ptr<BinaryArray>>;

    Value() = default;
    explicit Value(Primitive value) : _node(std::move(value)) {}
    template <PrimitiveValue P>
    explicit Value(P value) : _node(Primitive(value)) {}
    explicit Value(std::string text) : _node(std::move(text)) {}
    explicit Value(const char* text) : _node(std::string(text)) {}
    explicit Value(std::shared_ptr<ClassObject> object);
    explicit Value(std::shared_ptr<PrimitiveArray> array);
    explicit Value(std::shared_ptr<ObjectArray> array);
    explicit Value(std::shared_ptr<StringArray> array);
    explicit Value(std::shared_ptr<BinaryArray> array);

    bool IsNull() const { return std::holds_alternative<Null>(_node); }
    const Primitive* AsPrimitive() const { return std::get_if<Primitive>(&_node); }
    template <PrimitiveValue P>
    const P* As() const {
        const Primitive* primitive = AsPrimitive();
        return primitive ? std::get_if<P>(primitive) : nullptr;
    }
    // The primitive when it is exactly of type P.
    template <PrimitiveValue P>
    std::optional<P> Get() const {
        const P* primitive = As<P>();
        return primitive ? std::optional<P>(*primitive) : std::nullopt;
    }
    const std::string* AsString() const { return std::get_if<std::string>(&_node); }
    std::optional<std::string_view> Text() const {
        const std::string* text = AsString();
        return text ? std::optional<std::string_view>(*text) : std::nullopt;
    }
    const ClassObject* AsClass() const { return Get<ClassObject>(); }
    const PrimitiveArray* AsPrimitiveArray() const { return Get<PrimitiveArray>(); }
    const ObjectArray* AsObjectArray() const { return Get<ObjectArray>(); }
    const StringArray* AsStringArray() const { return Get<StringArray>(); }
    const BinaryArray* AsBinaryArray() const { return Get<BinaryArray>(); }

    // The shared node behind a class or array value (null for everything else); equal for shared objects.
    const void* Identity() const;
    // The member declaration that fits this value when the caller gives none.
    MemberType NaturalMemberType() const;

    const Node& node() const { return _node; }

private:
    template <typename T>
    const T* Get() const {
        const auto* pointer = std::get_if<std::shared_ptr<T>>(&_node);
        return pointer ? pointer->get() : nullptr;
    }

    Node _node;
};

struct Member {
    std::string name;
    MemberType type;
    Value value;
};

// A class instance. An empty library means a system class (written without a library record).
struct ClassObject {
    std::string name;
    std::string library;
    std::vector<Member> members;

    static std::shared_ptr<ClassObject> Make(std::string name, std::string library);
    // Declares the member from its value; use the typed overload for nullable class members so every
    // instance of a class carries the same declaration.
    ClassObject& Add(std::string memberName, Value value);
    ClassObject& Add(std::string memberName, Value value, MemberType type);
    const Value* Find(std::string_view memberName) const;
    // The member's value; a null value when there is no such member.
    const Value& At(std::string_view memberName) const;
    template <PrimitiveValue P>
    std::optional<P> Get(std::string_view memberName) const {
        return At(memberName).Get<P>();
    }
};

struct PrimitiveArray {
    PrimitiveType type = PrimitiveType::Int32;
    std::vector<Primitive> items;  // every item of `type`
};

struct ObjectArray {
    std::vector<Value> items;
};

// Items are strings or nulls.
struct StringArray {
    std::vector<Value> items;
};

// The general array record: any rank, optional lower bounds, any element declaration.
// Items are in row-major order; with a primitive element type every item is a primitive of it.
struct BinaryArray {
    BinaryArrayType arrayType = BinaryArrayType::Single;
    std::vector<std::int32_t> lengths;
    std::vector<std::int32_t> lowerBounds;  // only for the *Offset array types, one per rank
    MemberType elementType;
    std::vector<Value> items;
};

}  // namespace engine::nrbf
