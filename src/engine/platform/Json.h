#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Deeper documents are refused before parsing: copying, dumping and comparing a json value recurse.
inline constexpr int kMaxJsonDepth = 256;

// Parses text that comes from outside (files, replies). Never throws: on any error returns nullopt and,
// when error is given, fills it with the parser's message. On success error is cleared.
std::optional<nlohmann::json> ParseJson(std::string_view text, std::string* error);

// The same, keeping object members in file order for formats that fix it.
std::optional<nlohmann::ordered_json> ParseOrderedJson(std::string_view text, std::string* error);

}  // namespace engine
