#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace minigames {

// A map's data file under data/maps/, read and checked field by field. Whatever is missing or
// wrong is logged once with the file and the field, and the caller's default stands, so a bad
// file never stops a round.
class MapFile {
public:
    // Reads data/maps/<name>; an unreadable or unparsable file leaves every field at its default.
    explicit MapFile(std::string name);
    // The same checks over `text` as if it were the contents of data/maps/<name>.
    MapFile(std::string name, std::string_view text);

    bool Loaded() const { return root_.has_value(); }
    const std::string& Name() const { return name_; }

    // A number of `object` (the file's top level when null) within [low, high].
    float Number(const nlohmann::json* object, const std::string& field, float fallback, float low,
                 float high) const;
    bool Flag(const nlohmann::json* object, const std::string& field, bool fallback) const;
    std::string Text(const nlohmann::json* object, const std::string& field,
                     const std::string& fallback) const;
    // The array `field` of the top level, or none (logged when present but not an array).
    const nlohmann::json* Array(const std::string& field) const;
    // Logs a field that was read but is not one the map understands.
    void Complain(const std::string& field, const std::string& problem) const;

private:
    void Parse(std::string_view text);
    const nlohmann::json* Find(const nlohmann::json* object, const std::string& field) const;
    std::string name_;
    std::optional<nlohmann::json> root_;
};

}  // namespace minigames
