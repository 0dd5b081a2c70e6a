#include "engine/platform/Json.h"

namespace engine {

namespace {

// Counts bracket nesting outside strings. Exact for valid JSON; for invalid text the parser reports
// the real error whenever this scan lets it through.
std::optional<size_t> FindTooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxJsonDepth) {
                return i;
            }
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return std::nullopt;
}

template <typename JsonType>
std::optional<JsonType> Parse(std::string_view text, std::string* error) {
    if (std::optional<size_t> at = FindTooDeep(text)) {
        if (error != nullptr) {
            *error = "nesting deeper than " + std::to_string(kMaxJsonDepth) + " levels at byte " +
                     std::to_string(*at);
        }
        return std::nullopt;
    }
    try {
        JsonType value = JsonType::parse(text.begin(), text.end());
        if (error != nullptr) {
            error->clear();
        }
        return value;
    } catch (const nlohmann::json::exception& e) {
        // Not only parse_error: a number beyond double range raises out_of_range.
        if (error != nullptr) {
            *error = e.what();
        }
        return std::nullopt;
    }
}

}  // namespace

std::optional<nlohmann::json> ParseJson(std::string_view text, std::string* error) {
    return Parse<nlohmann::json>(text, error);
}

std::optional<nlohmann::ordered_json> ParseOrderedJson(std::string_view text, std::string* error) {
    return Parse<nlohmann::ordered_json>(text, error);
}

}  // namespace engine
