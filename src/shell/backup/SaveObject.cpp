/*
 * Turns the backup record into one compact JSON object and reads such text back leniently. Reading
 * first replaces bytes that are not UTF-8, then parses, then pairs each key list with its value
 * list by position; whatever does not fit is left out and described in the problems list that the
 * helpers share. The names list is checked for its reset mark before any name is paired. Text that
 * does not parse to an object gives no result at all.
 */
#include "shell/backup/SaveObject.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/platform/Json.h"
#include "shell/keys/SettingsKeys.h"

namespace shell {

namespace {

using Json = nlohmann::ordered_json;

// Invalid UTF-8 (a file edited with the wrong encoding) becomes U+FFFD, so one bad name does not
// make the whole file unreadable.
std::string RepairUtf8(std::string_view text, bool& repaired) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // The lead byte's top bits give the sequence length: 0xC3 >> 5 is 6, so two bytes. A
        // continuation byte on its own, such as 0x82, matches no case and gets 0, which marks it
        // invalid.
        size_t length = byte < 0x80           ? 1
                        : (byte >> 5) == 0x6  ? 2
                        : (byte >> 4) == 0xE  ? 3
                        : (byte >> 3) == 0x1E ? 4
                                              : 0;
        // The end of the text is checked before the loop reads text[i + k], so a sequence cut off
        // at the end is rejected without reading past it.
        bool valid = length > 0 && i + length <= text.size();
        for (size_t k = 1; valid && k < length; ++k) {
            valid = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
        }
        if (valid && length > 1) {
            // Overlong forms, surrogates and values past U+10FFFF are not UTF-8 either.
            uint32_t cp = byte & (0xFF >> (length + 1));
            // Each continuation byte adds six bits: for E2 82 AC the lead leaves 2, then come 0x82
            // and 0x20AC.
            for (size_t k = 1; k < length; ++k) {
                cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
            }
            const uint32_t minimum = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
            // C0 80 decodes to 0, below the two-byte minimum of 0x80, so it is refused here
            // although its bit patterns fit.
            valid = cp >= minimum && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
        }
        if (valid) {
            out.append(text.substr(i, length));
            i += length;
        } else {
            out += "\xEF\xBF\xBD";
            repaired = true;
            // Only one byte is passed over, so what follows a bad lead byte is examined afresh: in
            // C3 41 the first byte is replaced and the letter A is kept.
            ++i;
        }
    }
    return out;
}

// The pointer returned refers into the parsed document and is good only while that document lives.
// Null means the reason has already been noted.
const Json* Member(const Json& object, const char* name, SaveFileContents& contents) {
    auto found = object.find(name);
    if (found == object.end()) {
        contents.problems.push_back(std::string(name) + " is missing");
        return nullptr;
    }
    if (!found->is_array() && std::string_view(name).find("List") != std::string_view::npos) {
        contents.problems.push_back(std::string(name) + " is not a list");
        return nullptr;
    }
    return &*found;
}

// Accepts whole numbers within int's range only: 3000000000 and 2.0 both give nullopt. Unsigned
// values are compared as uint64_t, because one above the int64_t maximum would not survive being
// read as signed.
std::optional<int> AsInt(const Json& value) {
    if (value.is_number_integer()) {
        if (value.is_number_unsigned()) {
            const auto number = value.get<uint64_t>();
            return number <= static_cast<uint64_t>(std::numeric_limits<int>::max())
                       ? std::optional<int>(static_cast<int>(number))
                       : std::nullopt;
        }
        const auto number = value.get<int64_t>();
        if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()) {
            return static_cast<int>(number);
        }
    }
    return std::nullopt;
}

// Pairs the i-th key with the i-th value, up to the shorter list; anything that does not fit is
// skipped and noted.
template <class Value, class Convert>
void Pair(const Json* keys, const Json* values, engine::SettingType type, const char* what, Convert convert,
          std::vector<std::pair<std::string, Value>>& out, SaveFileContents& contents) {
    if (keys == nullptr || values == nullptr) {
        return;
    }
    // A length difference is noted but does not discard the lists: with 5 keys and 3 values the
    // first 3 pairs are still tried.
    if (keys->size() != values->size()) {
        contents.problems.push_back(std::string(what) + " lists differ in length (" +
                                    std::to_string(keys->size()) + " keys, " +
                                    std::to_string(values->size()) + " values)");
    }
    const size_t count = std::min(keys->size(), values->size());
    int skipped = 0;
    for (size_t i = 0; i < count; ++i) {
        const Json& key = (*keys)[i];
        std::optional<Value> value = convert((*values)[i]);
        // The string test has to come first, since get<std::string>() throws on any other kind of
        // value. Repeated keys are not merged; each stays in the output in file order.
        if (!key.is_string() || !value || !IsDeclaredKey(key.get<std::string>(), type)) {
            ++skipped;
            continue;
        }
        out.emplace_back(key.get<std::string>(), *value);
    }
    if (skipped > 0) {
        contents.problems.push_back(std::to_string(skipped) + " " + what + " entries skipped");
    }
}

// Plain printable ASCII needs no escaping; anything else is left to the JSON library, so the text
// is the one it would write.
void AppendString(std::string& out, std::string_view text) {
    // The cast matters where char is signed: bytes from 0x80 up would otherwise compare as
    // negative.
    const bool plain = std::all_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0x20 && byte < 0x7F && c != '"' && c != '\\';
    });
    if (plain) {
        out += '"';
        out.append(text);
        out += '"';
        return;
    }
    // The -1 keeps the output compact and false leaves non-ASCII text unescaped. The replace
    // handler substitutes invalid UTF-8, where the default handler would throw in the middle of a
    // save.
    out += Json(std::string(text)).dump(-1, ' ', false, Json::error_handler_t::replace);
}

void AppendInt(std::string& out, int value) {
    // The longest int, -2147483648, takes 11 characters, so the conversion cannot run out of room.
    // to_chars writes no terminator, hence the explicit end.
    std::array<char, 16> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    out.append(digits.data(), end);
}

// `"name":[a,b,...]`, each entry written by `append`.
template <class Entry, class Append>
void AppendList(std::string& out, const char* name, const std::vector<Entry>& list, Append append) {
    // The name is written without escaping, so it must be plain text. An empty list comes out as
    // [].
    out += '"';
    out += name;
    out += "\":[";
    for (size_t i = 0; i < list.size(); ++i) {
        if (i > 0) {
            out += ',';
        }
        append(out, list[i]);
    }
    out += ']';
}

}  // namespace

std::string SaveObject::ToJson() const {
    // Written out directly, in the compact form and member order the JSON library gives, without
    // building its tree first: the game saves after every round.
    std::string out;
    // An estimate to cut reallocations, not a limit: 10 number keys with 4 name keys and 4 names
    // reserve 64 + 24 * 18 = 496 bytes.
    out.reserve(64 + 24 * (JsonKeysList.size() + JsonNamesKeysList.size() + JsonNamesAmountList.size()));
    out += '{';
    AppendList(out, "JsonKeysList", JsonKeysList, AppendString);
    out += ',';
    AppendList(out, "JsonAmountList", JsonAmountList, AppendInt);
    out += ',';
    AppendList(out, "JsonNamesKeysList", JsonNamesKeysList, AppendString);
    out += ',';
    AppendList(out, "JsonNamesAmountList", JsonNamesAmountList, AppendString);
    out += ",\"JsonMyPoints\":";
    // The library widens the float to double, so 0.1f is written as 0.10000000149011612 and
    // narrows back to the same float. A NaN is written as null, which Read notes as not a number.
    out += Json(JsonMyPoints).dump();
    out += ",\"JsonSaveNum\":";
    AppendInt(out, JsonSaveNum);
    out += '}';
    return out;
}

std::optional<SaveFileContents> SaveFileContents::Read(std::string_view text) {
    SaveFileContents contents;
    bool repaired = false;
    const std::string clean = RepairUtf8(text, repaired);
    if (repaired) {
        contents.problems.emplace_back("text that is not UTF-8 was replaced");
    }
    std::string error;
    std::optional<Json> parsed = engine::ParseOrderedJson(clean, &error);
    if (!parsed || !parsed->is_object()) {
        return std::nullopt;
    }
    const Json& json = *parsed;
    Pair<int>(Member(json, "JsonKeysList", contents), Member(json, "JsonAmountList", contents),
              engine::SettingType::Int, "number", AsInt, contents.ints, contents);

    const Json* nameKeys = Member(json, "JsonNamesKeysList", contents);
    const Json* names = Member(json, "JsonNamesAmountList", contents);
    if (names != nullptr && names->empty()) {
        contents.problems.emplace_back("the names list is empty");
    }
    // The emptiness test guards the [0] access. A list of "" and "Ann" sets the reset and drops
    // both, while "Ann" and "" is paired as usual, empty name included.
    contents.namesReset = names != nullptr && !names->empty() && (*names)[0].is_string() &&
                          (*names)[0].get<std::string>().empty();
    if (!contents.namesReset) {
        Pair<std::string>(
            nameKeys, names, engine::SettingType::String, "name",
            [](const Json& value) {
                return value.is_string() ? std::optional<std::string>(value.get<std::string>())
                                         : std::nullopt;
            },
            contents.strings, contents);
    }

    if (auto points = json.find("JsonMyPoints"); points != json.end()) {
        // The range is checked as a double before narrowing, because converting a value beyond
        // float's range is undefined. 1e39 is therefore noted and points stays unset.
        if (points->is_number() && std::isfinite(points->get<double>()) &&
            std::abs(points->get<double>()) <= std::numeric_limits<float>::max()) {
            contents.points = points->get<float>();
        } else {
            contents.problems.emplace_back("JsonMyPoints is not a number");
        }
    } else {
        contents.problems.emplace_back("JsonMyPoints is missing");
    }
    if (auto saveNum = json.find("JsonSaveNum"); saveNum != json.end() && AsInt(*saveNum)) {
        // A negative count such as -4 becomes 0 without a note, while 2.5 fails AsInt and is
        // noted.
        contents.saveNum = std::max(0, *AsInt(*saveNum));
    } else {
        contents.problems.emplace_back("JsonSaveNum is missing or not a whole number");
    }
    return contents;
}

}  // namespace shell
