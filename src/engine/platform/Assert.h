#pragma once

#include <functional>
#include <string_view>

namespace engine {

// A broken engine rule is a programmer error, not bad data. The default handler logs and aborts;
// tests install one that throws so the broken rule can be checked.
using AssertHandler = std::function<void(std::string_view message, const char* file, int line)>;

void SetAssertHandler(AssertHandler handler);
[[noreturn]] void AssertFailed(std::string_view message, const char* file, int line);

}  // namespace engine

#define ENGINE_ASSERT(condition, message)                          \
    do {                                                           \
        if (!(condition)) {                                        \
            ::engine::AssertFailed((message), __FILE__, __LINE__); \
        }                                                          \
    } while (false)
