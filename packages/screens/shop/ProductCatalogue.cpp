/*
 * Turns the JSON text of the shop catalogue into a ProductCatalogue, or into one message naming
 * the first fault met. The small readers at the top each check one value and throw Fault; the
 * readers of methods, tables, groups and products build on them and add the checks that cross from
 * one section to another. Methods and tables are read before products, because listeners are
 * checked against the methods and groups against the tables. ParseProductCatalogue catches the
 * Fault and drops what was read so far, so a caller gets a whole catalogue or none.
 */
#include "packages/screens/shop/ProductCatalogue.h"

#include <limits>
#include <set>
#include <utility>

#include "engine/assets/TextResources.h"
#include "engine/core/Log.h"
#include "engine/storage/Json.h"
#include "packages/diagnostics/Utils.h"
#include "packages/localization/ScreenLabels.h"
#include "packages/screens/shop/ProductListeners.h"
#include "packages/screens/shop/ShopWrapper.h"

namespace packages::screens {
namespace {
using engine::Json;

// Carries the first fault out of the nested readers.
struct Fault {
    std::string text;
};

// The number is fetched at 64 bits and compared before it is narrowed, so 3000000000 is refused
// instead of wrapping to a negative int. The text in where starts the message, so it should lead
// the reader to the value.
int ReadInt(const Json& value, const std::string& where) {
    if (!value.is_number_integer()) throw Fault{where + " is not a whole number"};
    const auto number = value.get<std::int64_t>();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
        throw Fault{where + " is outside the 32-bit range"};
    }
    return static_cast<int>(number);
}

// The result refers into object, which must outlive it; ParseProductCatalogue holds the root for
// as long as the readers run.
const Json& Member(const Json& object, const char* name, const std::string& where) {
    const auto found = object.find(name);
    if (found == object.end()) throw Fault{where + " has no \"" + name + "\""};
    return *found;
}

// The required flag decides only what a missing member does: fault, or give an empty string. A
// member of another type faults either way. A text that is present but empty passes even when
// required, so a caller that needs content has to test for it, as ReadProducts does for type and
// group.
std::string ReadString(const Json& object, const char* name, const std::string& where, bool required = true) {
    const auto found = object.find(name);
    if (found == object.end()) {
        if (required) throw Fault{where + " has no \"" + name + "\""};
        return {};
    }
    if (!found->is_string()) throw Fault{where + " \"" + name + "\" is not a text"};
    return found->get<std::string>();
}

// The fallback stands in for a missing member only; one that is present but not a whole number
// still faults through ReadInt.
int ReadIntMember(const Json& object, const char* name, const std::string& where, int fallback) {
    const auto found = object.find(name);
    return found == object.end() ? fallback : ReadInt(*found, where + " \"" + name + "\"");
}

// A missing flag counts as false, but a 0, a 1 or a quoted "true" faults.
bool ReadBool(const Json& object, const char* name, const std::string& where) {
    const auto found = object.find(name);
    if (found == object.end()) return false;
    if (!found->is_boolean()) throw Fault{where + " \"" + name + "\" is not true or false"};
    return found->get<bool>();
}

// A missing member gives a default-built Vec3, for the scale as much as for position and rotation.
// Otherwise the list must hold exactly three numbers: [1, 2] and [1, 2, "3"] both fault.
engine::Vec3 ReadVec3(const Json& object, const char* name, const std::string& where) {
    const auto found = object.find(name);
    if (found == object.end()) return {};
    if (!found->is_array() || found->size() != 3) throw Fault{where + " \"" + name + "\" is not three numbers"};
    float xyz[3] = {};
    for (std::size_t i = 0; i < 3; ++i) {
        if (!(*found)[i].is_number()) throw Fault{where + " \"" + name + "\" is not three numbers"};
        xyz[i] = (*found)[i].get<float>();
    }
    return {xyz[0], xyz[1], xyz[2]};
}

// The list itself is required but may be empty, in which case the caller's loop does nothing.
const Json& ReadArray(const Json& root, const char* name) {
    const Json& list = Member(root, name, "The catalogue");
    if (!list.is_array()) throw Fault{std::string("The catalogue's \"") + name + "\" is not a list"};
    return list;
}

void ReadMethods(const Json& root, ProductCatalogue& catalogue) {
    std::set<std::string> seen;
    for (const Json& entry : ReadArray(root, "methods")) {
        if (!entry.is_object()) throw Fault{"A listener method is not an object"};
        ListenerMethod method;
        method.receiver = ReadString(entry, "receiver", "A listener method");
        method.method = ReadString(entry, "method", "Listener method " + method.receiver);
        const std::string where = "Listener method " + method.receiver + "." + method.method;
        // The lowest index may be left out and is then 0, while count has to be written.
        method.first = ReadIntMember(entry, "first", where, 0);
        method.count = ReadInt(Member(entry, "count", where), where + " \"count\"");
        if (method.count < 1) throw Fault{where + " indexes an empty list"};
        // The pair is compared as joined text, the same form ProductListeners uses for its keys.
        // Receiver "A.B" with method "C" therefore counts as a repeat of "A" with "B.C", since
        // both would reach the same registration.
        if (!seen.insert(method.receiver + "." + method.method).second) throw Fault{where + " is declared twice"};
        catalogue.methods.push_back(std::move(method));
    }
}

void ReadTables(const Json& root, ProductCatalogue& catalogue) {
    const Json& tables = Member(root, "tables", "The catalogue");
    if (!tables.is_object()) throw Fault{"The catalogue's \"tables\" is not an object"};
    for (const auto& [name, values] : tables.items()) {
        const std::string where = "Table \"" + name + "\"";
        // Refusing an empty list here means that a parsed table found through Table has at least
        // one entry.
        if (!values.is_array() || values.empty()) throw Fault{where + " has no entries"};
        std::vector<int> table;
        for (std::size_t i = 0; i < values.size(); ++i) table.push_back(ReadInt(values[i], where + " entry " + std::to_string(i)));
        catalogue.tables.emplace(name, std::move(table));
    }
}

// Groups go into a map of their own and not straight into the catalogue. ReadProducts copies each
// one over when a product first names it, which sets their order and shows which groups no product
// uses. The catalogue passed in must already hold its tables.
std::map<std::string, ProductGroupData, std::less<>> ReadGroups(const Json& root, const ProductCatalogue& catalogue) {
    std::map<std::string, ProductGroupData, std::less<>> groups;
    for (const Json& entry : ReadArray(root, "groups")) {
        if (!entry.is_object()) throw Fault{"A group is not an object"};
        ProductGroupData group;
        group.id = ReadString(entry, "id", "A group");
        const std::string where = "Group \"" + group.id + "\"";
        group.startCost = ReadIntMember(entry, "startCost", where, 0);
        group.costStep = ReadIntMember(entry, "costStep", where, 0);
        group.maxCost = ReadIntMember(entry, "maxCost", where, 0);
        group.costTable = ReadString(entry, "costTable", where, false);
        group.title = ReadString(entry, "title", where, false);
        group.titleLabel = ReadString(entry, "titleLabel", where, false);
        // An empty label or table name means the group does without one. A name that is given must
        // resolve now, so a misspelt one stops the load.
        if (!group.titleLabel.empty() && !packages::localization::LabelKeyNamed(group.titleLabel)) {
            throw Fault{where + " names the unknown screen label \"" + group.titleLabel + "\""};
        }
        if (!group.costTable.empty() && !catalogue.Table(group.costTable)) {
            throw Fault{where + " prices by the missing table \"" + group.costTable + "\""};
        }
        if (!groups.emplace(group.id, group).second) throw Fault{where + " is declared twice"};
    }
    return groups;
}

ProductListener ReadListener(const Json& entry, const ProductCatalogue& catalogue, const std::string& owner) {
    if (!entry.is_object()) throw Fault{owner + " has a listener that is not an object"};
    ProductListener listener;
    listener.receiver = ReadString(entry, "receiver", owner + "'s listener");
    listener.method = ReadString(entry, "method", owner + "'s listener");
    const std::string where = owner + "'s listener " + listener.receiver + "." + listener.method;
    listener.argument = ReadInt(Member(entry, "argument", where), where + " \"argument\"");
    // Blade numbers count from 1; 0 would switch every blade skin off.
    if (listener.method == "SetScin" && listener.argument < 1) {
        throw Fault{where + " sets blade " + std::to_string(listener.argument) + ", below 1"};
    }
    // ReadMethods keeps the declared names unique, so the first match settles the matter by
    // returning or throwing. Leaving the loop means the method was not declared.
    for (const ListenerMethod& method : catalogue.methods) {
        if (method.receiver != listener.receiver || method.method != listener.method) continue;
        // With first 1 and count 3, argument 3 gives 3 - 1 = 2, which is below 3 and passes;
        // argument 4 gives 3 and faults with the range shown as 1..3. The first comparison is
        // needed because an argument below first gives a negative difference, which the second
        // would let through.
        if (listener.argument < method.first || listener.argument - method.first >= method.count) {
            throw Fault{where + " index " + std::to_string(listener.argument) + " is outside " + std::to_string(method.first) +
                        ".." + std::to_string(method.first + method.count - 1)};
        }
        return listener;
    }
    throw Fault{where + " calls an undeclared method"};
}

void ReadProducts(const Json& root, ProductCatalogue& catalogue) {
    std::map<std::string, ProductGroupData, std::less<>> groups = ReadGroups(root, catalogue);
    std::map<int, std::size_t> ids;
    // Maps each saved key to the index of the product using it, so that a clash can name the
    // earlier product. Bought and active keys share this one map, so a bought key that equals
    // another product's active key is caught too.
    std::map<std::string, std::size_t, std::less<>> keys;
    std::set<std::string, std::less<>> listedGroups;
    for (const Json& entry : ReadArray(root, "products")) {
        // The position in the list names the entry in messages until its id has been read.
        const std::size_t index = catalogue.products.size();
        if (!entry.is_object()) throw Fault{"Product " + std::to_string(index) + " is not an object"};
        auto product = std::make_shared<Product>();
        product->_id = ReadInt(Member(entry, "id", "Product " + std::to_string(index)), "Product " + std::to_string(index) + " id");
        const std::string where = "Product " + std::to_string(product->_id);
        if (!ids.emplace(product->_id, index).second) throw Fault{where + " is listed twice"};
        product->_typeId = ReadString(entry, "type", where);
        product->_groupId = ReadString(entry, "group", where);
        if (product->_typeId.empty() || product->_groupId.empty()) throw Fault{where + " has an empty type or group"};
        product->_3dObject = ReadString(entry, "model", where, false);
        product->_3dObjectPosition = ReadVec3(entry, "position", where);
        product->_3dObjectRotation = ReadVec3(entry, "rotation", where);
        product->_3dObjectScale = ReadVec3(entry, "scale", where);
        if (const auto listeners = entry.find("listeners"); listeners != entry.end()) {
            if (!listeners->is_array()) throw Fault{where + " \"listeners\" is not a list"};
            for (const Json& listener : *listeners) product->_listeners.push_back(ReadListener(listener, catalogue, where));
        }
        // Listeners are bound once, when the product is parsed. ProductsContainer shares these
        // Product objects by pointer, so binding them again there would run each listener twice
        // per selection.
        ProductListeners::Bind(*product);
        // Two products must never share a saved mark, or buying one would own the other.
        for (const std::string& key : {ShopWrapper::BoughtKey(product->_groupId, product->_id),
                                       ShopWrapper::ActiveKey(product->_typeId, product->_id)}) {
            const auto [other, added] = keys.emplace(key, index);
            if (!added) {
                throw Fault{where + " saves under \"" + key + "\" like product " +
                            std::to_string(catalogue.products[other->second].product->Id())};
            }
        }
        const auto group = groups.find(product->_groupId);
        if (group == groups.end()) throw Fault{where + " is in the undeclared group \"" + product->_groupId + "\""};
        // Only the first product of a group adds it: products in groups b, a, b give the group
        // order b, a.
        if (listedGroups.insert(product->_groupId).second) catalogue.groups.push_back(group->second);
        // Braced initialisers are evaluated left to right, so product is already moved from when
        // the flags are read; they may use only entry and where.
        catalogue.products.push_back({std::move(product), ReadBool(entry, "bought", where), ReadBool(entry, "active", where)});
    }
    // This also catches a group with an empty id, since no product may name an empty group.
    for (const auto& [id, group] : groups) {
        if (!listedGroups.contains(id)) throw Fault{"Group \"" + id + "\" has no products"};
    }
}
}  // namespace

// The pointer leads into the groups vector, so adding or removing groups can invalidate it. An
// unknown id gives null.
const ProductGroupData* ProductCatalogue::Group(std::string_view id) const {
    for (const ProductGroupData& group : groups) {
        if (group.id == id) return &group;
    }
    return nullptr;
}

// The map's std::less<> lets it be searched by string_view without building a string.
const std::vector<int>* ProductCatalogue::Table(std::string_view name) const {
    const auto found = tables.find(name);
    return found == tables.end() ? nullptr : &found->second;
}

// Only Fault becomes a message; an exception of another type passes through to the caller. The
// error pointer may be null, and its text is left alone on success.
std::optional<ProductCatalogue> ParseProductCatalogue(std::string_view text, std::string* error) {
    std::string why;
    const std::optional<Json> root = engine::ParseJson(text, &why);
    try {
        if (!root) throw Fault{"The catalogue does not read as JSON: " + why};
        if (!root->is_object()) throw Fault{"The catalogue is not an object"};
        ProductCatalogue catalogue;
        ReadMethods(*root, catalogue);
        ReadTables(*root, catalogue);
        ReadProducts(*root, catalogue);
        return catalogue;
    } catch (const Fault& fault) {
        if (error) *error = fault.text;
        return std::nullopt;
    }
}

const ProductCatalogue& GameCatalogue() {
    // A function-local static is initialised once, on the first call, even when several threads
    // arrive together; later calls return the same object.
    static const ProductCatalogue catalogue = [] {
        const std::optional<std::string> text = engine::TextResources::Read(ProductCatalogue::Path);
        // The optional is dereferenced right after this check, as is the parsed one below, so both
        // lines depend on LogAndCrash not returning.
        if (!text) diagnostics::Utils::LogAndCrash(engine::Cat("The shop catalogue ", ProductCatalogue::Path, " is missing"));
        std::string error;
        std::optional<ProductCatalogue> parsed = ParseProductCatalogue(*text, &error);
        if (!parsed) diagnostics::Utils::LogAndCrash("The shop catalogue is wrong: " + error);
        return std::move(*parsed);
    }();
    return catalogue;
}

}  // namespace packages::screens
