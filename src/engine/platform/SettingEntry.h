#pragma once

#include <string>

namespace engine {

enum class SettingType { Int, Float, String };

// One stored value; only the field of its type is meaningful.
struct SettingEntry {
    std::string key;
    SettingType type = SettingType::Int;
    int intValue = 0;
    float floatValue = 0.0f;
    std::string stringValue;
};

const char* SettingTypeName(SettingType type);

}  // namespace engine
