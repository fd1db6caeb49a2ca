/*
 * Checks how conversion data in JSON becomes a flat map of texts, and what unusable input gives.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/attribution/AttributionService.h"

namespace {
using platform::AttributionService;
using Map = std::map<std::string, std::string>;

// Strings lose their quotes, while numbers, flags, null and nested objects keep their JSON
// spelling, so {"c":1} stays one text.
TEST(AttributionConversion, TextBecomesAMapOfTexts) {
    EXPECT_EQ(AttributionService::ConversionDataToDictionary(R"({"af_status":"organic","is_first_launch":true,"cost":1.5})"),
              (Map{{"af_status", "organic"}, {"is_first_launch", "true"}, {"cost", "1.5"}}));
    EXPECT_EQ(AttributionService::ConversionDataToDictionary(R"({"a":null,"b":{"c":1}})"),
              (Map{{"a", "null"}, {"b", R"({"c":1})"}}));
}

// The array and the quoted string are valid JSON but not objects, so parsing alone is not enough.
TEST(AttributionConversion, TextThatIsNoObjectGivesAnEmptyMap) {
    for (const char* text : {"", "not json", "[1,2]", "\"organic\"", "{\"unterminated\":"}) {
        EXPECT_TRUE(AttributionService::ConversionDataToDictionary(text).empty()) << text;
    }
}

}  // namespace
