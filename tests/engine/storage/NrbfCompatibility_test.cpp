// Streams laid out by hand from the record formats, so the reader and writer are checked against
// the byte format itself and not only against each other.
#include <gtest/gtest.h>

#include "engine/storage/NrbfReader.h"
#include "engine/storage/NrbfWriter.h"
#include "tests/engine/storage/NrbfTestSupport.h"

namespace {

using namespace engine::nrbf;
using nrbf_test::kLibrary;
using nrbf_test::Stream;

// The in-memory twin of nrbf_test::PlayerStream(): one test compares it with what the reader
// returns, another writes it and expects those exact bytes, so a change here needs the same change
// in the stream. "Ann" and "cat" each occur twice and the two pets share a class, so repeated
// strings and a repeated declaration are covered too.
Value PlayerModel() {
    auto pet = ClassObject::Make("Game.Pet", kLibrary);
    pet->Add("kind", Value("cat")).Add("age", Value(std::int16_t{3}));
    auto friendPet = ClassObject::Make("Game.Pet", kLibrary);
    friendPet->Add("kind", Value("Ann")).Add("age", Value(std::int16_t{12}));
    auto scores = std::make_shared<PrimitiveArray>();
    scores->type = PrimitiveType::Int32;
    scores->items = {std::int32_t{1}, std::int32_t{2}, std::int32_t{-3}};
    auto tags = std::make_shared<StringArray>();
    tags->items = {Value("x"), Value(), Value(), Value("cat")};
    auto player = ClassObject::Make("Game.Player", kLibrary);
    // Members keep the order of these calls, and the reading test also looks them up by position:
    // members[1] is level and members[3] is pet.
    player->Add("name", Value("Ann"))
        .Add("level", Value(std::int32_t{42}))
        .Add("scores", Value(scores))
        .Add("pet", Value(pet))
        .Add("friend", Value(friendPet))
        .Add("tags", Value(tags));
    return Value(player);
}

TEST(NrbfCompatibility, ReadsAHandWrittenStream) {
    engine::Bytes bytes = nrbf_test::PlayerStream();
    bytes.insert(bytes.end(), {0xDE, 0xAD, 0xBE, 0xEF});  // whatever follows the end record is not read
    const Value root = Read(bytes);

    const ClassObject* player = root.AsClass();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->name, "Game.Player");
    EXPECT_EQ(player->library, kLibrary);
    EXPECT_EQ(player->At("name").Text(), "Ann");
    EXPECT_EQ(player->Get<std::int32_t>("level"), 42);
    EXPECT_EQ(player->members[1].type, MemberType::Of(PrimitiveType::Int32));
    EXPECT_EQ(player->members[3].type, MemberType::Class("Game.Pet", kLibrary));

    const PrimitiveArray* scores = player->At("scores").AsPrimitiveArray();
    ASSERT_NE(scores, nullptr);
    EXPECT_EQ(scores->items, (std::vector<Primitive>{std::int32_t{1}, std::int32_t{2}, std::int32_t{-3}}));

    const ClassObject* pet = player->At("pet").AsClass();
    const ClassObject* friendPet = player->At("friend").AsClass();
    ASSERT_TRUE(pet && friendPet);
    EXPECT_EQ(pet->At("kind").Text(), "cat");
    EXPECT_EQ(pet->Get<std::int16_t>("age"), 3);
    EXPECT_EQ(friendPet->name, "Game.Pet") << "ClassWithId takes the name from the declaration it names";
    EXPECT_EQ(friendPet->members[1].type, MemberType::Of(PrimitiveType::Int16));
    EXPECT_EQ(friendPet->At("kind").Text(), "Ann");
    EXPECT_EQ(friendPet->Get<std::int16_t>("age"), 12);

    const StringArray* tags = player->At("tags").AsStringArray();
    ASSERT_NE(tags, nullptr);
    ASSERT_EQ(tags->items.size(), 4u);
    EXPECT_EQ(tags->items[0].Text(), "x");
    EXPECT_TRUE(tags->items[1].IsNull());
    EXPECT_TRUE(tags->items[2].IsNull());
    EXPECT_EQ(tags->items[3].Text(), "cat");

    // The checks above name the part that is wrong; this one compares the whole graph with the
    // model that WritesTheSameBytes uses, so both directions are held to one model.
    EXPECT_TRUE(nrbf_test::Same(root, PlayerModel()));
}

// Equal bytes ask more than a readable result: a writer that numbered its objects differently or
// put its records in another order would fail here even if the reader could still follow the
// stream.
TEST(NrbfCompatibility, WritesTheSameBytes) {
    EXPECT_EQ(Write(PlayerModel()), nrbf_test::PlayerStream());
}

TEST(NrbfCompatibility, ReadsRecordsWrittenInlineAndBoxedValues) {
    // An object array whose items are records in place: a boxed Int32, a null, a string, a system
    // class with object members, and a rectangular array of doubles.
    const engine::Bytes bytes = Stream()
        .Header(1)
        .U8({0x10}).I32(1).I32(5)                                          // ArraySingleObject 1, 5 items
        .U8({0x08, 0x08}).I32(7)                                           // MemberPrimitiveTyped Int32 7
        .U8({0x0A})                                                        // ObjectNull
        .U8({0x06}).I32(2).Text("hi")                                      // BinaryObjectString 2
        .U8({0x04}).I32(3).Text("System.Collections.DictionaryEntry").I32(2)
        .Text("key").Text("value").U8({0x02, 0x02})                        // both Object
        .U8({0x08, 0x0B}).U8({0x00, 0x00, 0xC0, 0x3F})                     // key: boxed Single 1.5
        .U8({0x0C}).I32(9).Text("Other")                                   // a library record before a value
        .U8({0x09}).I32(2)                                                 // value -> "hi"
        .U8({0x07}).I32(4).U8({0x02}).I32(2).I32(2).I32(2)                 // BinaryArray 4, rectangular 2x2
        .U8({0x00, 0x06})                                                  // of primitive Double
        .U8({0, 0, 0, 0, 0, 0, 0xF8, 0x3F}).U8({0, 0, 0, 0, 0, 0, 0, 0x40})  // 1.5, 2.0
        .U8({0, 0, 0, 0, 0, 0, 0, 0}).U8({0, 0, 0, 0, 0, 0, 0xF0, 0xBF})     // 0.0, -1.0
        .End();
    // Five values fill the five declared items: Int32, null, string, class and array. The library
    // record in the middle of the entry fills no member, so the reader must go on to the reference
    // after it for value.
    const Value root = Read(bytes);
    const ObjectArray* items = root.AsObjectArray();
    ASSERT_NE(items, nullptr);
    ASSERT_EQ(items->items.size(), 5u);
    EXPECT_EQ(items->items[0].Get<std::int32_t>(), 7);
    EXPECT_TRUE(items->items[1].IsNull());
    EXPECT_EQ(items->items[2].Text(), "hi");
    const ClassObject* entry = items->items[3].AsClass();
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->library, "") << "a system class has no library";
    // The bytes 00 00 C0 3F are 0x3FC00000 in little-endian order, which is exactly 1.5, so an
    // exact comparison works.
    EXPECT_EQ(entry->Get<float>("key"), 1.5f);
    EXPECT_EQ(entry->At("value").Text(), "hi");
    const BinaryArray* grid = items->items[4].AsBinaryArray();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->arrayType, BinaryArrayType::Rectangular);
    EXPECT_EQ(grid->lengths, (std::vector<std::int32_t>{2, 2}));
    std::vector<std::optional<double>> cells;
    // The items stay in one flat list in stream order, and lengths alone gives the 2x2 shape: 2 *
    // 2 = 4 cells.
    for (const Value& cell : grid->items) cells.push_back(cell.Get<double>());
    EXPECT_EQ(cells, (std::vector<std::optional<double>>{1.5, 2.0, 0.0, -1.0}));
}

TEST(NrbfCompatibility, ReadsClassesDeclaredWithoutMemberTypes) {
    // Without member types every value is a record of its own.
    const engine::Bytes bytes = Stream()
        .Header(1)
        .U8({0x10}).I32(1).I32(2)                                         // ArraySingleObject 1, 2 items
        .U8({0x0C}).I32(2).Text("Game")
        .U8({0x03}).I32(3).Text("Game.Flag").I32(2).Text("on").Text("name").I32(2)  // ClassWithMembers
        .U8({0x08, 0x01, 0x01})                                           // on: boxed Boolean true
        .U8({0x06}).I32(4).Text("sound")                                  // name
        .U8({0x02}).I32(5).Text("System.Object").I32(0)                   // SystemClassWithMembers
        .End();
    const Value root = Read(bytes);
    const ObjectArray* items = root.AsObjectArray();
    ASSERT_TRUE(items && items->items.size() == 2);
    const ClassObject* flag = items->items[0].AsClass();
    ASSERT_NE(flag, nullptr);
    EXPECT_EQ(flag->library, "Game");
    // The declaration gives names but no types, so both members count as Object, although the
    // first holds a Boolean and the second a string.
    EXPECT_EQ(flag->members[0].type, MemberType::Object());
    EXPECT_EQ(flag->Get<bool>("on"), true);
    EXPECT_EQ(flag->At("name").Text(), "sound");
    const ClassObject* plain = items->items[1].AsClass();
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->name, "System.Object");
    EXPECT_TRUE(plain->members.empty());
}

TEST(NrbfCompatibility, AnArrayInAMemberDeclaredAsAClassIsAGeneralArray) {
    // How a typed array member ("Game.Pet[]") is laid out: a class declaration naming the array type,
    // then a single-rank general array of the element class, items by reference.
    auto cat = ClassObject::Make("Game.Pet", kLibrary);
    // No type is passed, so the declared Int16 (the 07 after "age" in the expected bytes) comes
    // from the value; an std::int32_t here would change the stream.
    cat->Add("age", Value(std::int16_t{3}));
    auto dog = ClassObject::Make("Game.Pet", kLibrary);
    dog->Add("age", Value(std::int16_t{5}));
    auto pets = std::make_shared<BinaryArray>();
    pets->lengths = {3};
    pets->elementType = MemberType::Class("Game.Pet", kLibrary);
    pets->items = {Value(cat), Value(), Value(dog)};
    auto owner = ClassObject::Make("Game.Owner", kLibrary);
    // The member is declared with the array's class name while the array itself names the element
    // class, so the two differ by "[]". The type is passed explicitly because the declaration has
    // to carry the array name.
    owner->Add("pets", Value(pets), MemberType::Class("Game.Pet[]", kLibrary));
    const Value model(owner);

    // Ids follow the order in which the writer meets things: the owner is 1, its library 2, the
    // array 3 and the pets 4 and 5. Referenced objects come after the record that refers to them,
    // and the second pet names object 4 as its declaration, so its member names and types are not
    // repeated.
    const engine::Bytes bytes = Stream()
        .Header(1)
        .U8({0x0C}).I32(2).Text(kLibrary)                                 // BinaryLibrary 2
        .U8({0x05}).I32(1).Text("Game.Owner").I32(1).Text("pets")        // ClassWithMembersAndTypes 1
        .U8({0x04}).Text("Game.Pet[]").I32(2)                             // pets: Class "Game.Pet[]" in 2
        .I32(2)                                                           // the class's library
        .U8({0x09}).I32(3)                                                // pets -> 3
        .U8({0x07}).I32(3).U8({0x00}).I32(1).I32(3)                       // BinaryArray 3, single, length 3
        .U8({0x04}).Text("Game.Pet").I32(2)                               // of Class Game.Pet in 2
        .U8({0x09}).I32(4).U8({0x0A}).U8({0x09}).I32(5)                   // -> 4, null, -> 5
        .U8({0x05}).I32(4).Text("Game.Pet").I32(1).Text("age").U8({0x00}).U8({0x07}).I32(2)
        .U8({0x03, 0x00})                                                 // age 3
        .U8({0x01}).I32(5).I32(4).U8({0x05, 0x00})                        // ClassWithId 5: age 5
        .End();
    EXPECT_EQ(Write(model), bytes);
    const Value read = Read(bytes);
    EXPECT_TRUE(nrbf_test::Same(read, model));
    const BinaryArray* readPets = read.AsClass()->At("pets").AsBinaryArray();
    ASSERT_NE(readPets, nullptr);
    // This object came from a ClassWithId record, which holds no types: reading 05 00 as an Int16
    // depends on the declaration taken from object 4. It sits at index 2 because the null keeps
    // its slot.
    EXPECT_EQ(readPets->items[2].AsClass()->Get<std::int16_t>("age"), 5);
}

TEST(NrbfCompatibility, LongStringLengthsUseSevenBitGroups) {
    // The lowest seven bits come first, and a set top bit means that another group follows: 20000
    // = 32 + 28 * 128 + 1 * 16384, so 32 becomes A0, 28 becomes 9C and the last group stays 01.
    const std::string text(20000, 'a');  // 20000 = 0x4E20 -> A0 9C 01
    const engine::Bytes bytes = Write(Value(text));
    const engine::Bytes prefix = Stream().Header(1).U8({0x06}).I32(1).U8({0xA0, 0x9C, 0x01});
    // Without this check a short result would make the iterator range on the next line run past
    // the end of bytes.
    ASSERT_GT(bytes.size(), prefix.size());
    EXPECT_EQ(engine::Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(prefix.size())), prefix);
    // The 1 is the end record, a single byte after the text.
    EXPECT_EQ(bytes.size(), prefix.size() + text.size() + 1);
    EXPECT_EQ(Read(bytes).Text(), text);
}

TEST(NrbfCompatibility, ANullGraphIsAHeaderANullAndTheEnd) {
    // There is no object to point at, so the header's root id is 0 and the null record takes the
    // place of the root.
    const engine::Bytes bytes = Stream().Header(0).U8({0x0A}).End();
    EXPECT_EQ(Write(Value()), bytes);
    EXPECT_TRUE(Read(bytes).IsNull());
}

}  // namespace
