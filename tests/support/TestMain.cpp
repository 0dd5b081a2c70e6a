#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/platform/Assert.h"
#include "engine/platform/Log.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Standard error stays for gtest's own report; a broken engine rule throws so tests can check it.
    engine::Log::SetQuiet(true);
    engine::SetAssertHandler(
        [](std::string_view message, const char*, int) { throw std::logic_error(std::string(message)); });
    return RUN_ALL_TESTS();
}
