/*
 * Splits the key at underscores, capitalises each piece and joins the pieces with spaces.
 */
#include "packages/analytics/RemoteConfigKeysExtensions.h"

namespace packages::analytics {

std::string RemoteConfigKeysExtensions::Capitalize(std::string_view value) {
    std::string out(value);
    if (!out.empty() && out[0] >= 'a' && out[0] <= 'z') out[0] = static_cast<char>(out[0] - 'a' + 'A');
    return out;
}

std::string RemoteConfigKeysExtensions::FilterForProductAnalytics(std::string_view value) {
    std::string out;
    out.reserve(value.size() + 1);
    std::size_t start = 0;
    // Each piece adds a trailing space, even an empty one. "_ad_" builds " Ad  ", which is trimmed
    // to "Ad", while "a__b" keeps both inner spaces.
    while (true) {
        const std::size_t end = value.find('_', start);
        out += Capitalize(value.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        out += ' ';
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    const auto first = out.find_first_not_of(" \t\n\v\f\r");
    // An empty key, or one made only of underscores, gives an empty name.
    if (first == std::string::npos) return {};
    const auto last = out.find_last_not_of(" \t\n\v\f\r");
    return out.substr(first, last - first + 1);
}

}  // namespace packages::analytics
