#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Screenshots as PNG files without a compression library: 8-bit RGB, every row unfiltered, the
// image data in stored (uncompressed) deflate blocks. Bigger than a compressed file, but any
// viewer reads it.
class PngWriter {
public:
    // `rgb` holds `height` rows of `width * 3` bytes, top row first.
    static std::string Encode(const uint8_t* rgb, int width, int height);
    // Written through a temporary file, so a crash never leaves half an image. Logs failures.
    static bool Write(const std::filesystem::path& file, const uint8_t* rgb, int width, int height);

    static uint32_t Crc32(std::string_view bytes);
    static uint32_t Adler32(std::string_view bytes);
};

}  // namespace engine
