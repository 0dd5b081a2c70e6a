/*
 * Reads a map's JSON and hands out typed values, with the caller's fallback for a value that is
 * missing, of the wrong type or out of range. Both constructors lead to Parse, which keeps root_
 * only if it is a JSON object; the getters then look fields up through Find. A bad field costs
 * that field and a log line, not the whole map.
 */
#include "minigames/common/MapFile.h"

#include <cmath>

#include "engine/platform/AssetFolder.h"
#include "engine/platform/Json.h"
#include "engine/platform/Log.h"

namespace minigames {

MapFile::MapFile(std::string name) : name_("maps/" + std::move(name)) {
    // A missing file is logged by the asset folder and leaves every default.
    if (const std::optional<std::string> text = engine::AssetFolder::Read(name_)) {
        Parse(*text);
    }
}

MapFile::MapFile(std::string name, std::string_view text) : name_("maps/" + std::move(name)) {
    Parse(text);
}

void MapFile::Parse(std::string_view text) {
    std::string error;
    root_ = engine::ParseJson(text, &error);
    if (!root_) {
        engine::Log::Error("map " + name_ + ": not valid JSON (" + error + "); the map's defaults are used");
    } else if (!root_->is_object()) {
        engine::Log::Error("map " + name_ + ": the file is not a JSON object; the map's defaults are used");
        // Dropped so that Find has no root to search and the getters fall back.
        root_.reset();
    }
}

void MapFile::Complain(const std::string& field, const std::string& problem) const {
    engine::Log::Error("map " + name_ + ": field \"" + field + "\" " + problem + "; its default is used");
}

const nlohmann::json* MapFile::Find(const nlohmann::json* object, const std::string& field) const {
    // A null object means the top level of the file. The pointer returned leads into the parsed
    // tree, so it must not outlive that tree.
    const nlohmann::json* from = object != nullptr ? object : (root_ ? &*root_ : nullptr);
    if (from == nullptr || !from->is_object()) {
        return nullptr;
    }
    const auto found = from->find(field);
    return found != from->end() ? &*found : nullptr;
}

float MapFile::Number(const nlohmann::json* object, const std::string& field, float fallback, float low,
                      float high) const {
    const nlohmann::json* value = Find(object, field);
    if (value == nullptr) {
        // A map that failed to load was already reported as a whole, so its fields are not
        // reported one by one.
        if (Loaded()) {
            Complain(field, "is missing");
        }
        return fallback;
    }
    if (!value->is_number()) {
        Complain(field, "is not a number");
        return fallback;
    }
    const double number = value->get<double>();
    // Both limits are allowed: with 0 to 10, a value of 10 passes and 10.5 gives the fallback, not
    // the nearest limit.
    if (!std::isfinite(number) || number < low || number > high) {
        Complain(field, "is outside " + std::to_string(low) + " to " + std::to_string(high));
        return fallback;
    }
    return static_cast<float>(number);
}

bool MapFile::Flag(const nlohmann::json* object, const std::string& field, bool fallback) const {
    const nlohmann::json* value = Find(object, field);
    if (value == nullptr || !value->is_boolean()) {
        if (Loaded()) {
            Complain(field, value == nullptr ? "is missing" : "is not true or false");
        }
        return fallback;
    }
    return value->get<bool>();
}

std::string MapFile::Text(const nlohmann::json* object, const std::string& field,
                          const std::string& fallback) const {
    const nlohmann::json* value = Find(object, field);
    if (value == nullptr || !value->is_string()) {
        if (Loaded()) {
            Complain(field, value == nullptr ? "is missing" : "is not a text");
        }
        return fallback;
    }
    return value->get<std::string>();
}

const nlohmann::json* MapFile::Array(const std::string& field) const {
    const nlohmann::json* value = Find(nullptr, field);
    // Null stands for both a missing field and one that is not a list, so callers must check for
    // it; an empty list comes back as a list.
    if (value != nullptr && !value->is_array()) {
        Complain(field, "is not a list");
        return nullptr;
    }
    if (value == nullptr && Loaded()) {
        Complain(field, "is missing");
    }
    return value;
}

}  // namespace minigames
