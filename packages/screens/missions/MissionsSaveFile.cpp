/*
 * Converts the missions container to a graph of class objects and arrays, and back. Writing goes
 * down from ToNrbf through DayValue and ListValue to MissionValue; reading mirrors it from
 * FromNrbf through ReadDay and ReadList to ReadMission. The reader demands the exact class names,
 * member names and member order that the writer emits, so a change to a saved member must be made
 * on both sides. Any mismatch returns false up the whole chain, and the caller's container is
 * replaced only after everything has been read and checked.
 */
#include "packages/screens/missions/MissionsSaveFile.h"

#include <array>
#include <memory>
#include <string>

namespace packages::screens::missions {
namespace {

using engine::nrbf::BinaryArray;
using engine::nrbf::ClassObject;
using engine::nrbf::MemberType;
using engine::nrbf::PrimitiveType;
using engine::nrbf::Value;

// The generic list's name carries its element type in double brackets, qualified by that type's
// library. Writer and reader both build it here, so they cannot drift apart.
std::string ListClass() {
    return "System.Collections.Generic.List`1[[" + std::string(kMissionClass) + ", " + std::string(kScreensLibrary) +
           "]]";
}

MemberType ClassMember(std::string_view name) { return MemberType::Class(std::string(name), std::string(kScreensLibrary)); }
// An array type is the element's class name with "[]" appended, in the same library.
MemberType ArrayOfClass(std::string_view name) { return ClassMember(std::string(name) + "[]"); }

// A missing text becomes a null value, not an empty string, so ReadText can tell the two apart
// when the file is loaded.
Value Text(const std::optional<std::string>& text) { return text ? Value(*text) : Value(); }

// Builds a one-dimensional array whose slots start as default values; callers fill the ones they
// need and leave the rest null.
std::shared_ptr<BinaryArray> ArrayOf(std::string_view elementClass, std::size_t length) {
    auto array = std::make_shared<BinaryArray>();
    array->lengths = {static_cast<std::int32_t>(length)};
    array->elementType = ClassMember(elementClass);
    array->items.resize(length);
    return array;
}

Value MissionValue(const Mission& mission) {
    auto object = ClassObject::Make(std::string(kMissionClass), std::string(kScreensLibrary));
    // The order of these calls is the order HasMembers checks in ReadMission. The two texts name
    // their member type explicitly, since a null value carries no type of its own.
    object->Add("currentMissionName", Text(mission.currentMissionName), MemberType::String())
        .Add("currencyId", Value(std::int32_t{mission.currencyId}))
        .Add("finishValue", Value(std::int32_t{mission.finishValue}))
        .Add("currentValue", Value(std::int32_t{mission.currentValue}))
        .Add("productId", Value(std::int32_t{mission.productId}))
        .Add("rewardCount", Value(std::int32_t{mission.rewardCount}))
        .Add("isTaken", Value(mission.isTaken))
        .Add("isComplete", Value(mission.isComplete))
        .Add("groupId", Text(mission.groupId), MemberType::String());
    return Value(object);
}

// Writes the list with its spare room: the items array has the list's capacity, while _size holds
// the real count. sharedEmpty is created on first need and then reused by later days of the same
// save.
Value ListValue(const MissionsForDay& day, std::shared_ptr<BinaryArray>& sharedEmpty) {
    std::shared_ptr<BinaryArray> items;
    // A negative capacity counts as 0, and one smaller than the mission count is raised to it, so
    // the copy below stays in bounds. Capacity 4 with three missions gives four slots, the last
    // one null.
    const std::size_t capacity = std::max<std::size_t>(static_cast<std::size_t>(std::max(day.listCapacity, 0)),
                                                       day.missionsList.size());
    if (capacity == 0) {
        // Empty lists share one empty items array, as the platform's lists do.
        if (!sharedEmpty) sharedEmpty = ArrayOf(kMissionClass, 0);
        items = sharedEmpty;
    } else {
        items = ArrayOf(kMissionClass, capacity);
        for (std::size_t i = 0; i < day.missionsList.size(); ++i) items->items[i] = MissionValue(day.missionsList[i]);
    }
    // The list is a system class, so its library is left empty; ReadList expects the same empty
    // name.
    auto list = ClassObject::Make(ListClass(), "");
    list->Add("_items", Value(items), ArrayOfClass(kMissionClass))
        .Add("_size", Value(static_cast<std::int32_t>(day.missionsList.size())))
        .Add("_version", Value(std::int32_t{day.listVersion}));
    return Value(list);
}

// ListValue supplies the missions, and its member type must name the same generic list class.
// dateStart is the one 64-bit number here; the other numbers are 32-bit.
Value DayValue(const MissionsForDay& day, std::shared_ptr<BinaryArray>& sharedEmpty) {
    auto object = ClassObject::Make(std::string(kDayClass), std::string(kScreensLibrary));
    object->Add("currentMissionName", Text(day.currentMissionName), MemberType::String())
        .Add("dateStart", Value(std::int64_t{day.dateStart}))
        .Add("umberAwardsReceived", Value(std::int32_t{day.umberAwardsReceived}))
        .Add("firstShow", Value(day.firstShow))
        .Add("firstShowing", Value(day.firstShowing))
        .Add("missionsList", ListValue(day, sharedEmpty), MemberType::SystemClass(ListClass()))
        .Add("productId", Value(std::int32_t{day.productId}))
        .Add("isTaken", Value(day.isTaken))
        .Add("rewardCount", Value(std::int32_t{day.rewardCount}))
        .Add("currencyId", Value(std::int32_t{day.currencyId}))
        .Add("groupId", Text(day.groupId), MemberType::String())
        .Add("isComplete", Value(day.isComplete));
    return Value(object);
}

// The class's members must be exactly these names, in this order.
bool HasMembers(const ClassObject& object, std::string_view name, std::string_view library,
                std::initializer_list<std::string_view> members) {
    // The count is compared first, which keeps the index below within object.members. An added,
    // missing or reordered member therefore makes the object unreadable; for instance, a mission
    // with a tenth member is refused.
    if (object.name != name || object.library != library || object.members.size() != members.size()) return false;
    std::size_t i = 0;
    for (const std::string_view member : members) {
        if (object.members[i++].name != member) return false;
    }
    return true;
}

// Null is a valid result and clears the text; only a value that is neither null nor a string
// fails.
bool ReadText(const ClassObject& object, std::string_view member, std::optional<std::string>& out) {
    const Value& value = object.At(member);
    if (value.IsNull()) {
        out.reset();
        return true;
    }
    const std::string* text = value.AsString();
    if (!text) return false;
    out = *text;
    return true;
}

// T is deduced from the destination, so the field's C++ type decides which kind the file must
// hold: changing an int field to a 64-bit one would also change what is accepted. On failure the
// destination keeps its value.
template <typename T>
bool ReadPrimitive(const ClassObject& object, std::string_view member, T& out) {
    const auto value = object.Get<T>(member);
    if (!value) return false;
    out = *value;
    return true;
}

// HasMembers checks names only; the reads after it check the kind of each member. It has to come
// first, so that the lookups by name are known to find their members.
bool ReadMission(const Value& value, Mission& mission) {
    const ClassObject* object = value.AsClass();
    if (!object || !HasMembers(*object, kMissionClass, kScreensLibrary,
                               {"currentMissionName", "currencyId", "finishValue", "currentValue", "productId",
                                "rewardCount", "isTaken", "isComplete", "groupId"})) {
        return false;
    }
    return ReadText(*object, "currentMissionName", mission.currentMissionName) &&
           ReadPrimitive(*object, "currencyId", mission.currencyId) &&
           ReadPrimitive(*object, "finishValue", mission.finishValue) &&
           ReadPrimitive(*object, "currentValue", mission.currentValue) &&
           ReadPrimitive(*object, "productId", mission.productId) &&
           ReadPrimitive(*object, "rewardCount", mission.rewardCount) &&
           ReadPrimitive(*object, "isTaken", mission.isTaken) &&
           ReadPrimitive(*object, "isComplete", mission.isComplete) && ReadText(*object, "groupId", mission.groupId);
}

// Accepts a one-dimensional array with no explicit lower bounds and exactly this element class,
// and returns null for anything else. The returned pointer belongs to the value passed in.
const BinaryArray* ArrayOfClassValue(const Value& value, std::string_view elementClass) {
    const BinaryArray* array = value.AsBinaryArray();
    if (!array || array->lengths.size() != 1 || !array->lowerBounds.empty() ||
        array->elementType != ClassMember(elementClass)) {
        return nullptr;
    }
    return array;
}

// May leave the day partly filled when it fails; that does no harm because FromNrbf reads into a
// container of its own.
bool ReadList(const Value& value, MissionsForDay& day) {
    const ClassObject* list = value.AsClass();
    if (!list || !HasMembers(*list, ListClass(), "", {"_items", "_size", "_version"})) return false;
    const BinaryArray* items = ArrayOfClassValue(list->At("_items"), kMissionClass);
    std::int32_t size = 0;
    if (!items || !ReadPrimitive(*list, "_size", size) || !ReadPrimitive(*list, "_version", day.listVersion)) {
        return false;
    }
    // The sign is tested before the cast, since a negative count turned into size_t would become a
    // huge number.
    if (size < 0 || static_cast<std::size_t>(size) > items->items.size()) return false;
    // Capacity comes from the array's real length, so an unchanged day writes back the same number
    // of slots.
    day.listCapacity = static_cast<int>(items->items.size());
    day.missionsList.assign(static_cast<std::size_t>(size), Mission{});
    // Runs over the whole array, not just the count: with a count of 3 in four slots, the first
    // three must be missions and the fourth must be null.
    for (std::size_t i = 0; i < items->items.size(); ++i) {
        if (i < static_cast<std::size_t>(size)) {
            if (!ReadMission(items->items[i], day.missionsList[i])) return false;
        } else if (!items->items[i].IsNull()) {
            return false;  // a list keeps nothing past its count
        }
    }
    return true;
}

bool ReadDay(const Value& value, MissionsForDay& day) {
    const ClassObject* object = value.AsClass();
    if (!object || !HasMembers(*object, kDayClass, kScreensLibrary,
                               {"currentMissionName", "dateStart", "umberAwardsReceived", "firstShow", "firstShowing",
                                "missionsList", "productId", "isTaken", "rewardCount", "currencyId", "groupId",
                                "isComplete"})) {
        return false;
    }
    // The chain stops at the first member that fails. The list is read in its place among the
    // others, and also sets the day's capacity and change counter.
    return ReadText(*object, "currentMissionName", day.currentMissionName) &&
           ReadPrimitive(*object, "dateStart", day.dateStart) &&
           ReadPrimitive(*object, "umberAwardsReceived", day.umberAwardsReceived) &&
           ReadPrimitive(*object, "firstShow", day.firstShow) &&
           ReadPrimitive(*object, "firstShowing", day.firstShowing) && ReadList(object->At("missionsList"), day) &&
           ReadPrimitive(*object, "productId", day.productId) && ReadPrimitive(*object, "isTaken", day.isTaken) &&
           ReadPrimitive(*object, "rewardCount", day.rewardCount) &&
           ReadPrimitive(*object, "currencyId", day.currencyId) && ReadText(*object, "groupId", day.groupId) &&
           ReadPrimitive(*object, "isComplete", day.isComplete);
}

}  // namespace

Value ToNrbf(const MissionsForDayContainer& container) {
    // Lives for one conversion, so days without list capacity share an array within a save but not
    // between saves.
    std::shared_ptr<BinaryArray> sharedEmpty;
    auto days = ArrayOf(kDayClass, container.missionsForDay.size());
    for (std::size_t i = 0; i < container.missionsForDay.size(); ++i) {
        days->items[i] = DayValue(container.missionsForDay[i], sharedEmpty);
    }
    auto root = ClassObject::Make(std::string(kContainerClass), std::string(kScreensLibrary));
    root->Add("numberMissionsDay", Value(std::int32_t{container.numberMissionsDay}))
        .Add("missionsForDay", Value(days), ArrayOfClass(kDayClass));
    return Value(root);
}

bool FromNrbf(const Value& value, MissionsForDayContainer& container) {
    const ClassObject* root = value.AsClass();
    if (!root || !HasMembers(*root, kContainerClass, kScreensLibrary, {"numberMissionsDay", "missionsForDay"})) {
        return false;
    }
    // Everything is read into this local copy, so a file that fails halfway leaves the caller's
    // container as it was.
    MissionsForDayContainer read;
    const BinaryArray* days = ArrayOfClassValue(root->At("missionsForDay"), kDayClass);
    if (!days || !ReadPrimitive(*root, "numberMissionsDay", read.numberMissionsDay)) return false;
    read.missionsForDay.resize(days->items.size());
    for (std::size_t i = 0; i < days->items.size(); ++i) {
        if (!ReadDay(days->items[i], read.missionsForDay[i])) return false;
    }
    // Refuses a graph with no days or with a current-day index outside them, which
    // CurrentMissionsForDay relies on: with seven days, indexes 0 to 6 pass.
    if (!read.IsUsable()) return false;
    container = std::move(read);
    return true;
}

}  // namespace packages::screens::missions
