/*
 * Turns a Value graph into the bytes of one stream, appending records front to back and never
 * going back to patch them. The writer emits the header and the root, then drains a queue of class
 * and array nodes; writing a node's slots puts newly met nodes on that queue and leaves only a
 * reference behind. Objects, strings and libraries draw ids from one counter, and lookup tables
 * decide whether something is written in full or by id. A byte-level sink does the encoding, and
 * each broken rule ends the write with a FormatError.
 */
#include "engine/storage/NrbfWriter.h"

#include <bit>
#include <deque>
#include <limits>
#include <map>
#include <string>
#include <unordered_map>

#include "engine/storage/NrbfError.h"
#include "engine/storage/NrbfRecords.h"
#include "engine/storage/NrbfText.h"

namespace engine::nrbf {
namespace {

[[noreturn]] void Fail(const std::string& message) { throw FormatError(message, 0); }

// Appends encoded values to a buffer it only borrows, so the buffer must outlive the sink. It
// serves both the real stream and the scratch buffer in which WriteClass builds a declaration.
class ByteSink {
public:
    explicit ByteSink(Bytes& out) : _out(out) {}

    void U8(std::uint8_t value) { _out.push_back(value); }
    void Record(RecordType type) { U8(static_cast<std::uint8_t>(type)); }
    // Lowest byte first, whatever the byte order of the machine: the 16-bit value 0x0102 goes out
    // as 02 01. Signed callers cast to the unsigned type of the same width first, which keeps the
    // two's complement bits.
    template <typename Unsigned>
    void LittleEndian(Unsigned value) {
        for (std::size_t i = 0; i < sizeof(Unsigned); ++i) {
            _out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
        }
    }
    void I32(std::int32_t value) { LittleEndian(static_cast<std::uint32_t>(value)); }
    void I64(std::int64_t value) { LittleEndian(static_cast<std::uint64_t>(value)); }

    // Writes the length in bytes, not characters, and then the text. The length goes out in groups
    // of seven bits, lowest group first, with the high bit set while more follow: 300 is 0x12C, so
    // it becomes AC 02.
    void String(std::string_view text) {
        if (!IsValidUtf8(text)) Fail("string is not valid UTF-8");
        // The limit keeps the length within 31 bits, so the prefix takes at most five bytes.
        if (text.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
            Fail("string is too long");
        }
        auto length = static_cast<std::uint32_t>(text.size());
        // The loop body runs before the test, so an empty string still gets its one zero length
        // byte.
        do {
            std::uint8_t part = length & 0x7F;
            length >>= 7;
            if (length != 0) part |= 0x80;
            U8(part);
        } while (length != 0);
        _out.insert(_out.end(), text.begin(), text.end());
    }

    // Writes the bare value with no type byte. Where the type isn't already known from a
    // declaration or an array header, the caller has to write it first, as WriteSlot does for
    // boxed values.
    void Primitive(const nrbf::Primitive& value) {
        struct Visitor {
            ByteSink& sink;
            void operator()(bool v) const { sink.U8(v ? 1 : 0); }
            void operator()(std::uint8_t v) const { sink.U8(v); }
            void operator()(std::int8_t v) const { sink.U8(static_cast<std::uint8_t>(v)); }
            void operator()(std::int16_t v) const { sink.LittleEndian(static_cast<std::uint16_t>(v)); }
            void operator()(std::uint16_t v) const { sink.LittleEndian(v); }
            void operator()(std::int32_t v) const { sink.I32(v); }
            void operator()(std::uint32_t v) const { sink.LittleEndian(v); }
            void operator()(std::int64_t v) const { sink.I64(v); }
            void operator()(std::uint64_t v) const { sink.LittleEndian(v); }
            // The bit pattern is copied rather than converted, so NaN payloads and negative zero
            // are kept.
            void operator()(float v) const { sink.LittleEndian(std::bit_cast<std::uint32_t>(v)); }
            void operator()(double v) const { sink.LittleEndian(std::bit_cast<std::uint64_t>(v)); }
            // A char has no length prefix; its first UTF-8 byte tells how many follow. U+00E9 is
            // written as C3 A9.
            void operator()(const Char& v) const {
                const std::string text = EncodeUtf8(v.codePoint);
                if (text.empty()) Fail("char is not a Unicode scalar value");
                for (const char c : text) sink.U8(static_cast<std::uint8_t>(c));
            }
            void operator()(const Decimal& v) const {
                if (!IsDecimalText(v.text)) Fail("decimal text '" + v.text + "' is not a number");
                sink.String(v.text);
            }
            // The raw field is written whole, so the kind in the top two bits travels with the
            // ticks.
            void operator()(const DateTime& v) const { sink.I64(v.raw); }
            void operator()(const TimeSpan& v) const { sink.I64(v.ticks); }
        };
        std::visit(Visitor{*this}, value);
    }

private:
    Bytes& _out;
};

class GraphWriter {
public:
    explicit GraphWriter(Bytes& out) : _sink(out) {}

    // Assigns the root id before the header, because the header has to name it. The three kinds of
    // root then part ways: null and string roots need a single record, while a class or array root
    // starts the queue.
    void Run(const Value& root) {
        if (root.AsPrimitive()) Fail("the root must be null, a string, a class or an array");
        // A null root is announced as id 0 and uses up no id; otherwise this first call to NewId
        // returns 1.
        const std::int32_t rootId = root.IsNull() ? 0 : NewId();
        _sink.Record(RecordType::SerializedStreamHeader);
        _sink.I32(rootId);
        _sink.I32(kHeaderId);
        _sink.I32(kMajorVersion);
        _sink.I32(kMinorVersion);
        if (root.IsNull()) {
            _sink.Record(RecordType::ObjectNull);
        } else if (const std::string* text = root.AsString()) {
            WriteString(rootId, *text);
        } else {
            // Registered before its slots are written, so a member that points back to the root
            // becomes a reference to it instead of queueing the root a second time.
            _objectIds.emplace(root.Identity(), rootId);
            WriteObject(root, rootId);
            // WriteObject may append to the queue while it runs, so the loop ends once no node is
            // left unwritten. Depth of nesting costs queue entries and not call stack: a long
            // linked list is written one node per round.
            while (!_pending.empty()) {
                // The entry is copied out because pop_front destroys it; the copy keeps shared
                // ownership of the node during the write.
                const auto [value, id] = _pending.front();
                _pending.pop_front();
                WriteObject(value, id);
            }
        }
        _sink.Record(RecordType::MessageEnd);
    }

private:
    // Hands out ids in rising order from 1, so 0 stays free for the null root. The check comes
    // before the increment, which therefore can't overflow.
    std::int32_t NewId() {
        if (_nextId == std::numeric_limits<std::int32_t>::max()) Fail("too many objects");
        return _nextId++;
    }

    // Writes the full record of one class or array under an id that was assigned beforehand.
    // Nulls, strings and primitives have no such record and reach the failure at the end; Run and
    // WriteSlot deal with them before they get here.
    void WriteObject(const Value& value, std::int32_t id) {
        if (const ClassObject* object = value.AsClass()) return WriteClass(*object, id);
        if (const PrimitiveArray* array = value.AsPrimitiveArray()) return WritePrimitiveArray(*array, id);
        if (const ObjectArray* array = value.AsObjectArray()) {
            _sink.Record(RecordType::ArraySingleObject);
            _sink.I32(id);
            _sink.I32(Count(array->items.size()));
            return WriteElements(array->items, MemberType::Object());
        }
        if (const StringArray* array = value.AsStringArray()) {
            _sink.Record(RecordType::ArraySingleString);
            _sink.I32(id);
            _sink.I32(Count(array->items.size()));
            return WriteElements(array->items, MemberType::String());
        }
        if (const BinaryArray* array = value.AsBinaryArray()) return WriteBinaryArray(*array, id);
        Fail("only classes and arrays are written as objects");
    }

    // Counts are signed 32-bit numbers in the stream. Member counts, dimension counts and null
    // runs pass through here as well as array lengths.
    static std::int32_t Count(std::size_t size) {
        if (size > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) Fail("array is too long");
        return static_cast<std::int32_t>(size);
    }

    // The first use of a name writes a library record to the stream at once, so this must not be
    // called halfway through another record. Later uses only return the stored id.
    std::int32_t LibraryId(const std::string& name) {
        if (name.empty()) Fail("a class type needs a library name");
        const auto found = _libraryIds.find(name);
        if (found != _libraryIds.end()) return found->second;
        const std::int32_t id = NewId();
        _libraryIds.emplace(name, id);
        _sink.Record(RecordType::BinaryLibrary);
        _sink.I32(id);
        _sink.String(name);
        return id;
    }

    // Libraries must be announced before the record that names them.
    void AnnounceLibraries(const MemberType& type) {
        // The returned id is dropped on purpose: the call is made for the record it writes and the
        // table entry it leaves, which WriteTypeInfo looks up later.
        if (type.kind == BinaryType::Class) LibraryId(type.library);
    }

    static const std::string& ClassName(const MemberType& type) {
        if (type.className.empty()) Fail("a class declaration needs a name");
        return type.className;
    }

    // Writes only what follows the kind byte; the caller has written that byte already. The sink
    // is a parameter because class declarations go to a scratch buffer, while a binary array
    // writes straight to the stream.
    void WriteTypeInfo(ByteSink& sink, const MemberType& type) {
        switch (type.kind) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                if (!IsValuePrimitive(type.primitive)) Fail("a primitive declaration needs a primitive type");
                sink.U8(static_cast<std::uint8_t>(type.primitive));
                break;
            case BinaryType::SystemClass: sink.String(ClassName(type)); break;
            case BinaryType::Class:
                sink.String(ClassName(type));
                // Relies on AnnounceLibraries having run for this type. Without it, at() would
                // throw std::out_of_range, which the FormatError handler in WriteClass doesn't
                // catch.
                sink.I32(_libraryIds.at(type.library));
                break;
            case BinaryType::String:
            case BinaryType::Object:
            case BinaryType::ObjectArray:
            case BinaryType::StringArray: break;
        }
    }

    // Works in three steps: announce the libraries, build the declaration apart from the stream,
    // then write the record and the member values. Values follow in the order of the members,
    // since nothing in the stream labels them again.
    void WriteClass(const ClassObject& object, std::int32_t id) {
        if (object.name.empty()) Fail("a class needs a name");
        const bool system = object.library.empty();
        // Both this line and the loop below may write library records, so they come before the
        // first byte of the class record.
        const std::int32_t libraryId = system ? 0 : LibraryId(object.library);
        for (const Member& member : object.members) AnnounceLibraries(member.type);

        // The declaration bytes double as the key for reusing it.
        Bytes metadata;
        // Names, kinds and extra type data go out as three separate runs and not member by member,
        // hence the three loops over the same list.
        ByteSink declaration(metadata);
        declaration.String(object.name);
        declaration.I32(Count(object.members.size()));
        for (const Member& member : object.members) declaration.String(member.name);
        for (const Member& member : object.members) declaration.U8(static_cast<std::uint8_t>(member.type.kind));
        for (const Member& member : object.members) WriteTypeInfo(declaration, member.type);
        // The library id is part of the key, so classes with equal names and members from two
        // libraries don't share a declaration.
        if (!system) declaration.I32(libraryId);

        // The map keeps the id of the first object written with this declaration. A class of the
        // same name whose members differ in name, order or type gives other bytes and is declared
        // in full again.
        const auto [known, inserted] = _classIds.try_emplace(std::move(metadata), id);
        if (!inserted) {
            _sink.Record(RecordType::ClassWithId);
            _sink.I32(id);
            // Names the object that carried the declaration, not a separate class id: if objects 1
            // and 2 share one, the second record holds 2 and then 1.
            _sink.I32(known->second);
        } else {
            _sink.Record(system ? RecordType::SystemClassWithMembersAndTypes : RecordType::ClassWithMembersAndTypes);
            _sink.I32(id);
            // The metadata was moved into the map on insertion, so the bytes are read back from
            // the stored key.
            for (const std::uint8_t byte : known->first) _sink.U8(byte);
        }
        for (const Member& member : object.members) {
            try {
                WriteSlot(member.type, member.value);
            } catch (const FormatError& error) {
                // Adds the class and member to the message. Nested objects are queued and not
                // written inside this call, so one error gets one such prefix and not a whole
                // path.
                Fail(object.name + "." + member.name + ": " + error.what());
            }
        }
    }

    void WritePrimitiveArray(const PrimitiveArray& array, std::int32_t id) {
        if (!IsValuePrimitive(array.type)) Fail("a primitive array needs a primitive type");
        _sink.Record(RecordType::ArraySinglePrimitive);
        _sink.I32(id);
        _sink.I32(Count(array.items.size()));
        _sink.U8(static_cast<std::uint8_t>(array.type));
        for (const Primitive& item : array.items) {
            // The type byte stands once in front of all items, so an item of another type would be
            // read back with the wrong meaning or width.
            if (TypeOf(item) != array.type) {
                Fail(std::string("a ") + std::string(ToString(array.type)) + " array holds a " +
                     std::string(ToString(TypeOf(item))));
            }
            _sink.Primitive(item);
        }
    }

    void WriteBinaryArray(const BinaryArray& array, std::int32_t id) {
        const bool offset = array.arrayType == BinaryArrayType::SingleOffset ||
                            array.arrayType == BinaryArrayType::JaggedOffset ||
                            array.arrayType == BinaryArrayType::RectangularOffset;
        if (array.lengths.empty() || array.lengths.size() > 32) Fail("an array has 1 to 32 dimensions");
        // One bound per dimension for the offset types and none otherwise. This is what lets the
        // bounds loop further down run without a condition: for the other types the list is empty.
        if (array.lowerBounds.size() != (offset ? array.lengths.size() : 0)) {
            Fail("lower bounds must be given for each dimension of an offset array and only there");
        }
        // The product of the lengths has to equal the number of items: lengths 2 and 3 need six,
        // and an empty list of items needs a length of zero.
        std::size_t count = 1;
        for (const std::int32_t length : array.lengths) {
            if (length < 0) Fail("negative array length");
            count *= static_cast<std::size_t>(length);
        }
        if (count != array.items.size()) Fail("array lengths do not match the number of items");
        // Has to come before the array record begins, because it may write a library record of its
        // own.
        AnnounceLibraries(array.elementType);
        _sink.Record(RecordType::BinaryArray);
        _sink.I32(id);
        _sink.U8(static_cast<std::uint8_t>(array.arrayType));
        _sink.I32(Count(array.lengths.size()));
        for (const std::int32_t length : array.lengths) _sink.I32(length);
        for (const std::int32_t bound : array.lowerBounds) _sink.I32(bound);
        _sink.U8(static_cast<std::uint8_t>(array.elementType.kind));
        WriteTypeInfo(_sink, array.elementType);
        // Primitive elements are bare values without record bytes, so a run of nulls can't be
        // expressed among them; WriteSlot rejects a null there.
        if (array.elementType.kind == BinaryType::Primitive) {
            for (const Value& item : array.items) WriteSlot(array.elementType, item);
        } else {
            WriteElements(array.items, array.elementType);
        }
    }

    // Array elements: runs of nulls collapse into one record.
    void WriteElements(const std::vector<Value>& items, const MemberType& type) {
        // One null becomes a plain null record, 3 nulls a record with a one-byte count, and 300 a
        // record with a 32-bit count. Each round consumes at least one item, and WriteSlot is
        // called here only for items that aren't null.
        std::size_t i = 0;
        while (i < items.size()) {
            std::size_t nulls = 0;
            while (i + nulls < items.size() && items[i + nulls].IsNull()) ++nulls;
            if (nulls == 0) {
                WriteSlot(type, items[i]);
                ++i;
                continue;
            }
            if (nulls == 1) {
                _sink.Record(RecordType::ObjectNull);
            } else if (nulls < 256) {
                _sink.Record(RecordType::ObjectNullMultiple256);
                _sink.U8(static_cast<std::uint8_t>(nulls));
            } else {
                _sink.Record(RecordType::ObjectNullMultiple);
                _sink.I32(Count(nulls));
            }
            i += nulls;
        }
    }

    // One member or element value as its declaration asks.
    void WriteSlot(const MemberType& type, const Value& value) {
        // The declaration already tells the type, so only the value is written. The types must
        // match exactly: an Int16 in an Int32 slot is refused and not widened, and so is a null.
        if (type.kind == BinaryType::Primitive) {
            const Primitive* primitive = value.AsPrimitive();
            if (!primitive || TypeOf(*primitive) != type.primitive) {
                Fail(std::string("declared ") + std::string(ToString(type.primitive)) + " but holds another value");
            }
            return _sink.Primitive(*primitive);
        }
        if (value.IsNull()) return _sink.Record(RecordType::ObjectNull);
        // A primitive in a slot not declared as primitive is boxed: its own type byte goes in
        // front, as the declaration can't supply it.
        if (const Primitive* primitive = value.AsPrimitive()) {
            CheckFits(type, Shape::BoxedPrimitive);
            _sink.Record(RecordType::MemberPrimitiveTyped);
            _sink.U8(static_cast<std::uint8_t>(TypeOf(*primitive)));
            return _sink.Primitive(*primitive);
        }
        // Unlike objects, a string is written in place at its first use, and later equal strings
        // refer back to that id.
        if (const std::string* text = value.AsString()) {
            CheckFits(type, Shape::String);
            const auto found = _stringIds.find(*text);
            if (found != _stringIds.end()) return Reference(found->second);
            const std::int32_t id = NewId();
            _stringIds.emplace(*text, id);
            return WriteString(id, *text);
        }
        // Checked at every use, even for a node that already has an id, because the same node may
        // sit in slots with different declarations.
        CheckObjectFits(type, value);
        // The 0 is a placeholder, so that one lookup both finds known nodes and reserves new ones;
        // NewId runs only for a new node.
        const auto [known, inserted] = _objectIds.try_emplace(value.Identity(), 0);
        if (inserted) {
            known->second = NewId();
            _pending.emplace_back(value, known->second);
        }
        // For a new node this points forward, to a record that is written once the queue reaches
        // it.
        Reference(known->second);
    }

    static void CheckFits(const MemberType& type, Shape shape, PrimitiveType arrayType = PrimitiveType::Null) {
        if (!SlotHolds(type.kind, type.primitive, shape, arrayType)) {
            Fail(std::string(ToString(shape)) + " where " + std::string(DeclarationName(type.kind)) +
                 " is declared");
        }
    }

    // The last case needs no test: WriteSlot has already handled nulls, primitives and strings,
    // which leaves the binary array.
    static void CheckObjectFits(const MemberType& type, const Value& value) {
        if (value.AsClass()) return CheckFits(type, Shape::Class);
        if (const PrimitiveArray* array = value.AsPrimitiveArray()) return CheckFits(type, Shape::PrimitiveArray, array->type);
        if (value.AsObjectArray()) return CheckFits(type, Shape::ObjectArray);
        if (value.AsStringArray()) return CheckFits(type, Shape::StringArray);
        CheckFits(type, Shape::BinaryArray);
    }

    void Reference(std::int32_t id) {
        _sink.Record(RecordType::MemberReference);
        _sink.I32(id);
    }

    void WriteString(std::int32_t id, const std::string& text) {
        _sink.Record(RecordType::BinaryObjectString);
        _sink.I32(id);
        _sink.String(text);
    }

    ByteSink _sink;
    std::int32_t _nextId = 1;
    // Keyed by node address, so sharing is judged by identity and two equal but separate objects
    // get two records. The addresses stay unique because the caller's root keeps the graph alive
    // throughout.
    std::unordered_map<const void*, std::int32_t> _objectIds;
    std::unordered_map<std::string, std::int32_t> _stringIds;
    std::unordered_map<std::string, std::int32_t> _libraryIds;
    // From the bytes of a class declaration to the id of the object that first carried it.
    std::map<Bytes, std::int32_t> _classIds;
    // Nodes that already have an id and a written reference but no record of their own yet, in the
    // order they were met.
    std::deque<std::pair<Value, std::int32_t>> _pending;
};

}  // namespace

// If the write throws, the partial buffer is destroyed with the exception, so a caller gets a
// complete stream or none.
Bytes Write(const Value& root) {
    Bytes out;
    GraphWriter(out).Run(root);
    return out;
}

}  // namespace engine::nrbf
