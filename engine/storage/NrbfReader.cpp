// Over 600 lines: one reader for every record kind of the stream, sharing one cursor and one set of
// limits; split, each part would need the whole reader state.
#include "engine/storage/NrbfReader.h"

#include <bit>
#include <limits>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/NrbfError.h"
#include "engine/storage/NrbfRecords.h"
#include "engine/storage/NrbfText.h"

namespace engine::nrbf {
namespace {

// While reading, objects refer to each other by id; the graph is linked once the end record is seen,
// because references may point forward.
struct Ref {
    std::int32_t id = 0;
    // Byte where the slot's record began, kept so that errors found after reading can still point
    // at the reference.
    std::size_t offset = 0;
    // The declared type of the slot holding the reference. It travels along because the target may
    // not have been read yet and can only be checked against it while linking.
    BinaryType slot = BinaryType::Object;
    PrimitiveType slotPrimitive = PrimitiveType::Null;
};
using Raw = std::variant<Null, Primitive, Ref>;

// A member or element type as read. The library stays an id, since its record may come later in
// the stream; ToMemberType swaps it for the name.
struct RawType {
    BinaryType kind = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::Null;
    std::string className;
    std::int32_t libraryId = 0;
};

// One class declaration, shared by all objects that reuse it. The names and types run in parallel,
// one of each per member, and the library id is set only for the record kinds that carry one.
struct Metadata {
    std::string name;
    std::optional<std::int32_t> libraryId;
    std::vector<std::string> names;
    std::vector<RawType> types;
};

struct RawString {
    std::string text;
};
// The metadata field is an index into the reader's table rather than a pointer, because the table
// may move as it grows. The values follow the order of the declared members.
struct RawClass {
    std::size_t metadata = 0;
    std::vector<Raw> values;
};
// The array is filled while reading and then handed to the result as it is, so linking copies no
// items.
struct RawPrimitiveArray {
    std::shared_ptr<PrimitiveArray> array;
};
// The array type, lengths and lower bounds are filled for BinaryArray records only; the two
// single-array records need just their items.
struct RawArray {
    RecordType record = RecordType::ArraySingleObject;
    BinaryArrayType arrayType = BinaryArrayType::Single;
    std::vector<std::int32_t> lengths;
    std::vector<std::int32_t> lowerBounds;
    RawType elementType;
    std::vector<Raw> items;
};
using RawObject = std::variant<RawString, RawClass, RawPrimitiveArray, RawArray>;

// Gives the shape that SlotHolds compares with a declared type. The record kind is what tells the
// three general arrays apart.
Shape ShapeOf(const RawObject& object) {
    if (std::holds_alternative<RawString>(object)) return Shape::String;
    if (std::holds_alternative<RawClass>(object)) return Shape::Class;
    if (std::holds_alternative<RawPrimitiveArray>(object)) return Shape::PrimitiveArray;
    switch (std::get<RawArray>(object).record) {
        case RecordType::ArraySingleObject: return Shape::ObjectArray;
        case RecordType::ArraySingleString: return Shape::StringArray;
        default: return Shape::BinaryArray;
    }
}

// Null stands for "not a primitive array", so the result can be passed to SlotHolds for an object
// of any shape.
PrimitiveType ArrayItemType(const RawObject& object) {
    const auto* array = std::get_if<RawPrimitiveArray>(&object);
    return array ? array->array->type : PrimitiveType::Null;
}

// The fewest bytes one value can take, used to refuse impossible counts before memory is reserved.
// Char and Decimal vary in length and fall under the default of 1, as even the shortest takes one
// byte.
std::size_t MinimumSize(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Int16:
        case PrimitiveType::UInt16: return 2;
        case PrimitiveType::Int32:
        case PrimitiveType::UInt32:
        case PrimitiveType::Single: return 4;
        case PrimitiveType::Int64:
        case PrimitiveType::UInt64:
        case PrimitiveType::Double:
        case PrimitiveType::TimeSpan:
        case PrimitiveType::DateTime: return 8;
        default: return 1;
    }
}

bool IsOffsetArray(BinaryArrayType type) {
    return type == BinaryArrayType::SingleOffset || type == BinaryArrayType::JaggedOffset ||
           type == BinaryArrayType::RectangularOffset;
}

bool IsArrayRecord(RecordType type) {
    return type == RecordType::BinaryArray || type == RecordType::ArraySinglePrimitive ||
           type == RecordType::ArraySingleObject || type == RecordType::ArraySingleString;
}

bool IsObjectRecord(RecordType type) {
    switch (type) {
        case RecordType::ClassWithId:
        case RecordType::SystemClassWithMembers:
        case RecordType::ClassWithMembers:
        case RecordType::SystemClassWithMembersAndTypes:
        case RecordType::ClassWithMembersAndTypes:
        case RecordType::BinaryObjectString: return true;
        default: return IsArrayRecord(type);
    }
}

// Reads values from the front of the input and throws on bad data. The position never passes the
// end, since each read checks the remaining bytes before moving on. The bytes are only viewed, so
// they must outlive the cursor.
class Cursor {
public:
    explicit Cursor(std::span<const std::uint8_t> bytes) : _bytes(bytes) {}

    [[noreturn]] void Fail(const std::string& message) const {
        throw FormatError(Cat("at byte ", _position, ": ", message), _position);
    }
    std::size_t Position() const { return _position; }
    std::size_t Remaining() const { return _bytes.size() - _position; }
    // Fails before the position moves, so the reported offset is the start of the value that did
    // not fit.
    void Need(std::size_t count) const {
        if (Remaining() < count) Fail(Cat("truncated input: needs ", count, " more bytes, has ", Remaining()));
    }

    std::uint8_t U8() {
        Need(1);
        return _bytes[_position++];
    }
    template <typename Unsigned>
    Unsigned LittleEndian() {
        Need(sizeof(Unsigned));
        Unsigned value = 0;
        for (std::size_t i = 0; i < sizeof(Unsigned); ++i) {
            // The lowest byte comes first whatever the machine's own order: the bytes 2C 01 give
            // 0x2C + (0x01 << 8) = 300.
            value |= static_cast<Unsigned>(static_cast<Unsigned>(_bytes[_position + i]) << (8 * i));
        }
        _position += sizeof(Unsigned);
        return value;
    }
    std::int32_t I32() { return static_cast<std::int32_t>(LittleEndian<std::uint32_t>()); }
    std::int64_t I64() { return static_cast<std::int64_t>(LittleEndian<std::uint64_t>()); }

    // A count that must be non-negative and fit `perItem` bytes per item into the rest of the input.
    std::size_t Count(std::int32_t count, std::size_t perItem, std::string_view what) const {
        if (count < 0) Fail(Cat("negative ", what, " ", count));
        // Dividing avoids the overflow a multiplication could bring. With 10 bytes left and 4 per
        // item, 10 / 4 = 2, so a count of 3 is refused.
        if (static_cast<std::size_t>(count) > Remaining() / perItem) {
            Fail(Cat(what, " ", count, " exceeds the remaining input of ", Remaining(), " bytes"));
        }
        return static_cast<std::size_t>(count);
    }

    std::string String() {
        std::uint32_t length = 0;
        // The length comes in groups of 7 bits, lowest first, and a set high bit means another
        // byte follows. The bytes AC 02 give 44 + (2 << 7) = 300.
        for (int i = 0;; ++i) {
            const std::uint8_t part = U8();
            // The fifth byte is shifted by 28, so only its low three bits fit into a non-negative
            // 32-bit length. The test also refuses a set high bit there, which ends the loop after
            // five bytes at most.
            if (i == 4 && part > 0x07) Fail("string length is out of range");
            length |= static_cast<std::uint32_t>(part & 0x7F) << (7 * i);
            if ((part & 0x80) == 0) break;
        }
        if (length > Remaining()) Fail(Cat("string length ", length, " exceeds the remaining input of ", Remaining(), " bytes"));
        std::string text(reinterpret_cast<const char*>(_bytes.data() + _position), length);
        // Checked before the position advances, so the error points at the start of the text.
        if (!IsValidUtf8(text)) Fail("string is not valid UTF-8");
        _position += length;
        return text;
    }

    Primitive Read(PrimitiveType type) {
        switch (type) {
            case PrimitiveType::Boolean: return U8() != 0;
            case PrimitiveType::Byte: return U8();
            case PrimitiveType::SByte: return static_cast<std::int8_t>(U8());
            case PrimitiveType::Int16: return static_cast<std::int16_t>(LittleEndian<std::uint16_t>());
            case PrimitiveType::UInt16: return LittleEndian<std::uint16_t>();
            case PrimitiveType::Int32: return I32();
            case PrimitiveType::UInt32: return LittleEndian<std::uint32_t>();
            case PrimitiveType::Int64: return I64();
            case PrimitiveType::UInt64: return LittleEndian<std::uint64_t>();
            case PrimitiveType::Single: return std::bit_cast<float>(LittleEndian<std::uint32_t>());
            case PrimitiveType::Double: return std::bit_cast<double>(LittleEndian<std::uint64_t>());
            case PrimitiveType::TimeSpan: return TimeSpan{I64()};
            case PrimitiveType::DateTime: return DateTime{I64()};
            case PrimitiveType::Char: {
                // A UTF-8 character takes at most four bytes, but fewer may be left. The decoder
                // sees this window and reports how many bytes it used, and only those are
                // consumed.
                const std::size_t available = std::min<std::size_t>(Remaining(), 4);
                const std::string_view window(reinterpret_cast<const char*>(_bytes.data() + _position), available);
                std::size_t length = 0;
                const std::optional<char32_t> code = DecodeUtf8(window, length);
                if (!code) Fail(available == 0 ? "truncated input: needs a char" : "char is not valid UTF-8");
                _position += length;
                return Char{*code};
            }
            case PrimitiveType::Decimal: {
                // A decimal is stored as text and stays text, so no digits are lost to a binary
                // conversion.
                std::string text = String();
                if (!IsDecimalText(text)) Fail("decimal text is not a number");
                return Decimal{std::move(text)};
            }
            // These two codes have no value form here and fall through to the error below.
            case PrimitiveType::Null:
            case PrimitiveType::String: break;
        }
        Fail(Cat("type ", static_cast<int>(type), " is not a primitive value"));
    }

    PrimitiveType ValuePrimitiveType() {
        const std::uint8_t code = U8();
        // The cast comes before the check, so the value must not be used until IsValuePrimitive
        // has accepted it.
        const auto type = static_cast<PrimitiveType>(code);
        if (!IsValuePrimitive(type)) Fail(Cat("unknown primitive type ", static_cast<int>(code)));
        return type;
    }

private:
    std::span<const std::uint8_t> _bytes;
    std::size_t _position = 0;
};

// Works in two phases. Reading stores each object under its id with references left as ids;
// linking then starts at the root and builds the final values from that table. The state gathered
// along the way belongs to one stream, so an instance is good for a single Run.
class GraphReader {
public:
    GraphReader(std::span<const std::uint8_t> bytes, const ReadLimits& limits) : _in(bytes), _limits(limits) {}

    Value Run() {
        if (_in.U8() != static_cast<std::uint8_t>(RecordType::SerializedStreamHeader)) {
            _in.Fail("the stream does not start with a header record");
        }
        const std::int32_t rootId = _in.I32();
        _in.I32();  // header id: only meaningful for remoting messages
        const std::int32_t major = _in.I32();
        const std::int32_t minor = _in.I32();
        if (major != kMajorVersion || minor != kMinorVersion) _in.Fail(Cat("unsupported version ", major, ".", minor));

        // Takes top-level records until the end record. Input that stops earlier fails as
        // truncated at the next read, and bytes after the end record are not looked at.
        for (;;) {
            const auto type = static_cast<RecordType>(_in.U8());
            if (type == RecordType::MessageEnd) break;
            if (type == RecordType::BinaryLibrary) {
                ReadLibrary();
            } else if (type == RecordType::ObjectNull) {
                continue;  // the body of a null root
            } else if (IsObjectRecord(type)) {
                // Top-level records count as depth 1, and each object nested in a slot adds one.
                ReadObject(type, 1);
            } else {
                UnexpectedRecord(type);
            }
        }

        // Checked before linking starts, so the lookups by id in Resolve and Build cannot miss.
        for (const Ref& ref : _references) {
            if (!_objects.contains(ref.id)) {
                throw FormatError(Cat("at byte ", ref.offset, ": reference to object ", ref.id, " which is never defined"),
                                  ref.offset);
            }
        }
        // Libraries may be defined after the classes that name them, so their ids can only be
        // checked now. This covers every declaration, including those of classes the root does not
        // reach.
        for (const Metadata& metadata : _metadata) {
            if (metadata.libraryId) LibraryName(*metadata.libraryId);
            for (const RawType& type : metadata.types) {
                if (type.kind == BinaryType::Class) LibraryName(type.libraryId);
            }
        }
        // Root id 0 stands for a null root; ClaimId keeps objects from using that id.
        if (rootId == 0) return Value();
        if (!_objects.contains(rootId)) _in.Fail(Cat("the root object ", rootId, " is never defined"));
        // Only what the root reaches ends up in the result; other objects are read and then
        // dropped.
        return Build(rootId, 0);
    }

private:
    [[noreturn]] void UnexpectedRecord(RecordType type) const {
        const int code = static_cast<int>(type);
        // Tells codes beyond the highest known record from known records that turn up in the wrong
        // place.
        if (code > static_cast<int>(RecordType::ArraySingleString)) _in.Fail(Cat("unknown record type ", code));
        _in.Fail(Cat("record type ", code, " is not allowed here"));
    }

    [[noreturn]] void Misfit(const RawType& slot, Shape shape) const {
        _in.Fail(Cat(ToString(shape), " where ", DeclarationName(slot.kind), " is declared"));
    }

    void Charge(std::size_t count) {
        // The running total never exceeds the limit, so the subtraction cannot wrap, whereas
        // adding first could overflow. With a limit of 100 and 90 used, a count of 10 passes and
        // 11 fails.
        if (count > _limits.maxElements - _elements) {
            _in.Fail(Cat("the stream holds more than ", _limits.maxElements, " members and array items"));
        }
        _elements += count;
    }

    std::int32_t ClaimId() {
        const std::int32_t id = _in.I32();
        if (id == 0) _in.Fail("object id 0 is reserved");
        // The id is taken before the object's body is read. A nested record therefore cannot claim
        // the id of an object that is still open and not yet in the object table.
        if (!_ids.insert(id).second) _in.Fail(Cat("object id ", id, " is defined twice"));
        return id;
    }

    void ReadLibrary() {
        const std::int32_t id = _in.I32();
        std::string name = _in.String();
        if (name.empty()) _in.Fail(Cat("library ", id, " has no name"));
        // emplace leaves an existing entry alone and reports it, so a repeated id is an error
        // rather than a silent replacement.
        if (!_libraries.emplace(id, std::move(name)).second) _in.Fail(Cat("library id ", id, " is defined twice"));
    }

    const std::string& LibraryName(std::int32_t id) const {
        const auto found = _libraries.find(id);
        if (found == _libraries.end()) _in.Fail(Cat("library ", id, " is never defined"));
        return found->second;
    }

    RawType ReadTypeInfo(std::uint8_t code) {
        // Must come before the cast, since the switch lets unlisted kinds pass without complaint.
        if (code > static_cast<std::uint8_t>(BinaryType::PrimitiveArray)) _in.Fail(Cat("unknown member type ", static_cast<int>(code)));
        RawType type;
        type.kind = static_cast<BinaryType>(code);
        // What follows the type code depends on the kind: a primitive type, a class name, or a
        // class name with a library id. The remaining kinds carry nothing more.
        switch (type.kind) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray: type.primitive = _in.ValuePrimitiveType(); break;
            case BinaryType::SystemClass: type.className = ClassName(); break;
            case BinaryType::Class:
                type.className = ClassName();
                type.libraryId = _in.I32();
                break;
            default: break;
        }
        return type;
    }

    std::string ClassName() {
        std::string name = _in.String();
        if (name.empty()) _in.Fail("a class without a name");
        return name;
    }

    // Returns the id of the object the record defines.
    std::int32_t ReadObject(RecordType type, std::size_t depth) {
        // Objects nest by ReadSlot calling back into this method, so this limit is what bounds the
        // call stack while reading.
        if (depth > _limits.maxDepth) _in.Fail(Cat("records nested deeper than ", _limits.maxDepth));
        switch (type) {
            case RecordType::ClassWithId: {
                const std::int32_t id = ClaimId();
                // Names an earlier object whose member list is reused. That object may itself be a
                // ClassWithId record, because ReadMembers registers every class object's id.
                const std::int32_t metadataId = _in.I32();
                const auto found = _classMetadata.find(metadataId);
                if (found == _classMetadata.end()) {
                    _in.Fail(Cat("class refers to the declaration of object ", metadataId, " which was not read before"));
                }
                // Such a record is short but may stand for many members, so they are charged again
                // for each object.
                Charge(_metadata[found->second].types.size());
                ReadMembers(id, found->second, depth);
                return id;
            }
            case RecordType::SystemClassWithMembers:
            case RecordType::ClassWithMembers:
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes: return ReadClass(type, depth);
            case RecordType::BinaryObjectString: {
                const std::int32_t id = ClaimId();
                _objects.emplace(id, RawString{_in.String()});
                return id;
            }
            case RecordType::ArraySinglePrimitive: return ReadPrimitiveArray();
            case RecordType::ArraySingleObject:
            case RecordType::ArraySingleString: {
                RawArray array;
                array.record = type;
                const std::int32_t id = ClaimId();
                // The length is charged against the limit before any element is read or memory is
                // reserved.
                const std::size_t length = Length(_in.I32());
                // Later checks go by this element type, so an object array accepts what an Object
                // slot holds and a string array what a String slot holds.
                array.elementType.kind = type == RecordType::ArraySingleString ? BinaryType::String : BinaryType::Object;
                array.items = ReadElements(length, array.elementType, depth);
                _objects.emplace(id, std::move(array));
                return id;
            }
            case RecordType::BinaryArray: return ReadBinaryArray(depth);
            default: UnexpectedRecord(type);
        }
    }

    // An element count: bounded by the limit now, by the input while the elements are read.
    std::size_t Length(std::int32_t length) {
        if (length < 0) _in.Fail(Cat("negative array length ", length));
        Charge(static_cast<std::size_t>(length));
        return static_cast<std::size_t>(length);
    }

    // Reads a full declaration in stream order: id, name, member names, types if the record has
    // them, library id if it has one, and then the member values.
    std::int32_t ReadClass(RecordType type, std::size_t depth) {
        const std::int32_t id = ClaimId();
        Metadata metadata;
        metadata.name = ClassName();
        // Each member name takes at least its length byte, so one byte per member is a valid lower
        // bound.
        const std::size_t count = _in.Count(_in.I32(), 1, "member count");
        Charge(count);
        metadata.names.reserve(count);
        for (std::size_t i = 0; i < count; ++i) metadata.names.push_back(_in.String());
        const bool typed =
            type == RecordType::ClassWithMembersAndTypes || type == RecordType::SystemClassWithMembersAndTypes;
        if (typed) {
            // The type codes of all members come first and their extra details follow in the same
            // order, hence two passes.
            std::vector<std::uint8_t> kinds(count);
            _in.Need(count);
            for (std::uint8_t& kind : kinds) kind = _in.U8();
            for (const std::uint8_t kind : kinds) metadata.types.push_back(ReadTypeInfo(kind));
        } else {
            metadata.types.assign(count, RawType{});  // untyped members are all records
        }
        if (type == RecordType::ClassWithMembersAndTypes || type == RecordType::ClassWithMembers) {
            metadata.libraryId = _in.I32();
        }
        // The declaration enters the table before the values are read, since nested classes add
        // their own entries after it. The index is fixed by then and stays right as the table
        // grows.
        _metadata.push_back(std::move(metadata));
        ReadMembers(id, _metadata.size() - 1, depth);
        return id;
    }

    void ReadMembers(std::int32_t id, std::size_t metadataIndex, std::size_t depth) {
        // Registered before the members are read, so an object nested inside this one can already
        // reuse its declaration.
        _classMetadata.emplace(id, metadataIndex);
        RawClass object;
        object.metadata = metadataIndex;
        const std::size_t count = _metadata[metadataIndex].types.size();
        object.values.reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            // Copy: reading a nested class may grow the metadata table.
            const RawType type = _metadata[metadataIndex].types[i];
            // The false refuses runs of nulls, which only make sense among array items.
            object.values.push_back(ReadSlot(type, depth, false).first);
        }
        // Stored only once all members are read; nested objects enter the table before the object
        // that holds them.
        _objects.emplace(id, std::move(object));
    }

    std::int32_t ReadPrimitiveArray() {
        const std::int32_t id = ClaimId();
        const std::int32_t length = _in.I32();
        auto array = std::make_shared<PrimitiveArray>();
        array->type = _in.ValuePrimitiveType();
        // The count is checked against the item size before the reserve. With 100 bytes left, at
        // most 25 Int32 items are accepted.
        const std::size_t count = _in.Count(length, MinimumSize(array->type), "array length");
        Charge(count);
        array->items.reserve(count);
        for (std::size_t i = 0; i < count; ++i) array->items.push_back(_in.Read(array->type));
        _objects.emplace(id, RawPrimitiveArray{std::move(array)});
        return id;
    }

    std::int32_t ReadBinaryArray(std::size_t depth) {
        const std::int32_t id = ClaimId();
        RawArray array;
        array.record = RecordType::BinaryArray;
        const std::uint8_t arrayType = _in.U8();
        if (arrayType > static_cast<std::uint8_t>(BinaryArrayType::RectangularOffset)) {
            _in.Fail(Cat("unknown array type ", static_cast<int>(arrayType)));
        }
        array.arrayType = static_cast<BinaryArrayType>(arrayType);
        const std::int32_t rank = _in.I32();
        if (rank < 1 || rank > 32) _in.Fail(Cat("array rank ", rank, " is out of range"));
        std::size_t count = 1;
        for (std::int32_t i = 0; i < rank; ++i) {
            const std::int32_t length = _in.I32();
            if (length < 0) _in.Fail(Cat("negative array length ", length));
            array.lengths.push_back(length);
            // Keeps the product within the limit without overflowing. With a limit of 100 and
            // lengths 20 and 6, 100 / 6 = 16 is less than 20, so the array is refused; 20 and 5
            // pass. A zero length is left out of the division and makes the whole count 0.
            if (length != 0 && count > _limits.maxElements / static_cast<std::size_t>(length)) {
                _in.Fail(Cat("the array holds more than ", _limits.maxElements, " items"));
            }
            count *= static_cast<std::size_t>(length);
        }
        // The stream holds lower bounds only for the offset kinds; for the others the list stays
        // empty.
        if (IsOffsetArray(array.arrayType)) {
            for (std::int32_t i = 0; i < rank; ++i) array.lowerBounds.push_back(_in.I32());
        }
        array.elementType = ReadTypeInfo(_in.U8());
        Charge(count);
        // Primitive items are stored back to back without record codes, so their count can be
        // checked against the input at once. Other items go through ReadElements.
        if (array.elementType.kind == BinaryType::Primitive) {
            if (count > _in.Remaining() / MinimumSize(array.elementType.primitive)) {
                _in.Fail(Cat("array of ", count, " items exceeds the remaining input"));
            }
            array.items.reserve(count);
            for (std::size_t i = 0; i < count; ++i) array.items.emplace_back(_in.Read(array.elementType.primitive));
        } else {
            array.items = ReadElements(count, array.elementType, depth);
        }
        _objects.emplace(id, std::move(array));
        return id;
    }

    std::vector<Raw> ReadElements(std::size_t count, const RawType& type, std::size_t depth) {
        std::vector<Raw> items;
        // A run of nulls packs many items into a few bytes, so a large count may be valid with
        // little input left. Capping the reserve at the remaining bytes keeps a bare count from
        // claiming memory up front.
        items.reserve(std::min(count, _in.Remaining()));
        while (items.size() < count) {
            auto [raw, nulls] = ReadSlot(type, depth, true);
            // A run length of 0 marks a single value, which includes a single null.
            if (nulls == 0) {
                // A run must end within the array: with 5 items declared and 2 read, a run of 3
                // fits and one of 4 is refused.
                items.push_back(std::move(raw));
            } else if (nulls > count - items.size()) {
                _in.Fail(Cat("a run of ", nulls, " nulls overruns the array"));
            } else {
                items.insert(items.end(), nulls, Raw{Null{}});
            }
        }
        return items;
    }

    // One member or element value; the second part is a run length when the record is a run of nulls.
    std::pair<Raw, std::size_t> ReadSlot(const RawType& type, std::size_t depth, bool inArray) {
        // A slot declared as primitive holds the bare value, with no record code in front.
        if (type.kind == BinaryType::Primitive) return {_in.Read(type.primitive), 0};
        const std::size_t offset = _in.Position();
        auto record = static_cast<RecordType>(_in.U8());
        // Library records may stand directly before the value they belong to, so they are taken in
        // here until the value's own record appears.
        while (record == RecordType::BinaryLibrary) {
            ReadLibrary();
            record = static_cast<RecordType>(_in.U8());
        }
        switch (record) {
            case RecordType::ObjectNull: return {Null{}, 0};
            case RecordType::ObjectNullMultiple256:
            case RecordType::ObjectNullMultiple: {
                if (!inArray) _in.Fail("a run of nulls outside an array");
                // The short form holds the run in one byte, the long form in a signed 32-bit
                // number. A negative number is clamped to 0 and then refused as an empty run.
                const std::size_t nulls = record == RecordType::ObjectNullMultiple256
                                              ? _in.U8()
                                              : static_cast<std::size_t>(std::max(_in.I32(), 0));
                if (nulls == 0) _in.Fail("a run of nulls must not be empty");
                return {Null{}, nulls};
            }
            case RecordType::MemberReference: {
                // The target may come later in the stream, so nothing is checked yet. The list
                // serves the existence check after the end record, and the returned copy serves
                // the type check in Resolve.
                const Ref ref{_in.I32(), offset, type.kind, type.primitive};
                _references.push_back(ref);
                return {ref, 0};
            }
            case RecordType::MemberPrimitiveTyped: {
                // A primitive that carries its own type is accepted only where the declared type
                // can hold a boxed value.
                if (!SlotHolds(type.kind, type.primitive, Shape::BoxedPrimitive)) Misfit(type, Shape::BoxedPrimitive);
                const PrimitiveType primitive = _in.ValuePrimitiveType();
                return {_in.Read(primitive), 0};
            }
            default: break;
        }
        if (!IsObjectRecord(record)) UnexpectedRecord(record);
        // The nested object goes into the table under its own id and the slot keeps just a
        // reference, so linking treats inline and referenced objects alike.
        const std::int32_t id = ReadObject(record, depth + 1);
        const RawObject& object = _objects.at(id);
        // The object is already known here, so a wrong type is reported while reading instead of
        // during linking.
        if (!SlotHolds(type.kind, type.primitive, ShapeOf(object), ArrayItemType(object))) Misfit(type, ShapeOf(object));
        return {Ref{id, offset, type.kind, type.primitive}, 0};
    }

    // Linking: turns ids into shared nodes, once per object.
    Value Build(std::int32_t id, std::size_t depth) {
        // Comes first, so a second reference gets the finished value without counting towards the
        // depth or looking like a cycle.
        if (const auto built = _built.find(id); built != _built.end()) return built->second;
        if (depth > _limits.maxDepth) _in.Fail(Cat("the object graph is nested deeper than ", _limits.maxDepth));
        // Holds the objects on the current path. If 1 refers to 2 and 2 back to 1, the second
        // insert of 1 fails. Two members referring to the same object are fine, as its id is
        // erased once it is built.
        if (!_building.insert(id).second) _in.Fail(Cat("cyclic reference to object ", id));
        // The stored type picks the Link overload. Strings and primitive arrays hold no
        // references, so theirs ignore the depth.
        Value value = std::visit([&](const auto& raw) { return Link(raw, depth); }, _objects.at(id));
        _building.erase(id);
        _built.emplace(id, value);
        return value;
    }

    Value Link(const RawString& raw, std::size_t) const { return Value(raw.text); }
    Value Link(const RawPrimitiveArray& raw, std::size_t) const { return Value(raw.array); }

    Value Link(const RawClass& raw, std::size_t depth) {
        const Metadata& metadata = _metadata[raw.metadata];
        auto object = ClassObject::Make(metadata.name, metadata.libraryId ? LibraryName(*metadata.libraryId) : "");
        object->members.reserve(raw.values.size());
        for (std::size_t i = 0; i < raw.values.size(); ++i) {
            // Names, types and values are matched by position, which works because all three were
            // read from the same declaration.
            object->members.push_back(Member{metadata.names[i], ToMemberType(metadata.types[i]), Resolve(raw.values[i], depth)});
        }
        return Value(std::move(object));
    }

    Value Link(const RawArray& raw, std::size_t depth) {
        std::vector<Value> items;
        items.reserve(raw.items.size());
        // Items are linked the same way for all three array kinds; only the node that receives
        // them differs.
        for (const Raw& item : raw.items) items.push_back(Resolve(item, depth));
        if (raw.record == RecordType::ArraySingleObject) {
            auto array = std::make_shared<ObjectArray>();
            array->items = std::move(items);
            return Value(std::move(array));
        }
        if (raw.record == RecordType::ArraySingleString) {
            auto array = std::make_shared<StringArray>();
            array->items = std::move(items);
            return Value(std::move(array));
        }
        // The two single-array records have returned above, which leaves BinaryArray with its
        // shape and element type to carry over.
        auto array = std::make_shared<BinaryArray>();
        array->arrayType = raw.arrayType;
        array->lengths = raw.lengths;
        array->lowerBounds = raw.lowerBounds;
        array->elementType = ToMemberType(raw.elementType);
        array->items = std::move(items);
        return Value(std::move(array));
    }

    Value Resolve(const Raw& raw, std::size_t depth) {
        if (const Primitive* primitive = std::get_if<Primitive>(&raw)) return Value(*primitive);
        const Ref* ref = std::get_if<Ref>(&raw);
        // Neither a primitive nor a reference, so the slot holds null.
        if (!ref) return Value();
        const RawObject& target = _objects.at(ref->id);
        // The first point at which a reference's target is sure to be known. Inline objects passed
        // the same test in ReadSlot and pass it again here.
        if (!SlotHolds(ref->slot, ref->slotPrimitive, ShapeOf(target), ArrayItemType(target))) {
            throw FormatError(Cat("at byte ", ref->offset, ": reference to object ", ref->id,
                                  " does not fit the declared member type"),
                              ref->offset);
        }
        // Each step along a reference adds one level, so long chains of flat records are bounded
        // too, not only nested ones.
        return Build(ref->id, depth + 1);
    }

    MemberType ToMemberType(const RawType& raw) const {
        MemberType type;
        type.kind = raw.kind;
        type.primitive = raw.primitive;
        type.className = raw.className;
        // Only the Class kind carries a library id. The lookup succeeds while linking because Run
        // has checked the ids of all declarations.
        if (raw.kind == BinaryType::Class) type.library = LibraryName(raw.libraryId);
        return type;
    }

    Cursor _in;
    ReadLimits _limits;
    // Running total of class members, member declarations and array items, kept at or below the
    // limit by Charge.
    std::size_t _elements = 0;
    // All ids claimed so far, including those of objects still being read, which the object table
    // does not hold yet.
    std::unordered_set<std::int32_t> _ids;
    std::unordered_map<std::int32_t, RawObject> _objects;
    // Maps a class object's id to its entry in the metadata table; objects sharing a declaration
    // map to the same entry.
    std::unordered_map<std::int32_t, std::size_t> _classMetadata;
    std::vector<Metadata> _metadata;
    std::unordered_map<std::int32_t, std::string> _libraries;
    std::vector<Ref> _references;
    std::unordered_map<std::int32_t, Value> _built;
    std::unordered_set<std::int32_t> _building;
};

}  // namespace

// Throws FormatError for a stream it refuses; TryRead is the variant that reports failure through
// its return value.
Value Read(std::span<const std::uint8_t> bytes, const ReadLimits& limits) {
    return GraphReader(bytes, limits).Run();
}

// The error text is optional and is written only on failure, so after a success it still holds
// whatever the caller had in it.
std::optional<Value> TryRead(std::span<const std::uint8_t> bytes, std::string* error, const ReadLimits& limits) {
    try {
        return Read(bytes, limits);
    } catch (const FormatError& failure) {
        if (error) *error = failure.what();
    } catch (const std::bad_alloc&) {
        if (error) *error = "out of memory while reading the stream";
    } catch (const std::exception& failure) {
        // Bad data must never take the caller down, whatever went wrong inside.
        if (error) *error = Cat("the stream could not be read: ", failure.what());
    }
    return std::nullopt;
}

}  // namespace engine::nrbf
