/*
 * Checks the PNG encoder by decoding its output with the test reader and comparing pixels, and
 * checks that writing to disk makes folders, cleans up after itself and reports failure. The
 * reader borrows the encoder's checksum functions, so a wrong checksum would agree with itself
 * there; the test against fixed check values closes that gap.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PngReader.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"
#include "engine/sdl/PngWriter.h"
#include "support/TempFolder.h"

namespace engine::testing {
namespace {

using testsupport::TempFolder;

// Gives the channels different patterns, so swapped channels, rows or columns would show. The
// casts wrap at 256: at x = 37, red is 259 - 256 = 3.
std::vector<uint8_t> Gradient(int width, int height) {
    std::vector<uint8_t> rgb;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            rgb.push_back(static_cast<uint8_t>(x * 7));
            rgb.push_back(static_cast<uint8_t>(y * 3));
            rgb.push_back(static_cast<uint8_t>(x ^ y));
        }
    }
    return rgb;
}

TEST(PngWriter, ChecksumsMatchTheirPublishedCheckValues) {
    EXPECT_EQ(PngWriter::Crc32("123456789"), 0xCBF43926u);
    EXPECT_EQ(PngWriter::Crc32(""), 0u);
    EXPECT_EQ(PngWriter::Adler32("Wikipedia"), 0x11E60398u);
    EXPECT_EQ(PngWriter::Adler32(""), 1u);
}

TEST(PngWriter, ImagesDecodeToTheirPixelsAtEverySize) {
    struct Case {
        int width;
        int height;
    };
    // One pixel; a row that is not a multiple of anything; more than one 64 KB stored block.
    for (const Case c : {Case{1, 1}, Case{7, 3}, Case{300, 200}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        const std::vector<uint8_t> rgb = Gradient(c.width, c.height);
        const PngImage image = ReadPng(PngWriter::Encode(rgb.data(), c.width, c.height));
        // Stops here on a decoding error, since the size and pixels are not meaningful then.
        ASSERT_EQ(image.error, "");
        EXPECT_EQ(image.width, c.width);
        EXPECT_EQ(image.height, c.height);
        EXPECT_EQ(image.rgb, rgb);
    }
}

TEST(PngWriter, WritesTheFileThroughATemporaryNameIntoNewFolders) {
    TempFolder folder;
    const std::vector<uint8_t> rgb = Gradient(4, 4);
    // Neither folder exists yet, so Write has to create both levels.
    const std::filesystem::path file = folder / "shots/deep/frame.png";
    ASSERT_TRUE(PngWriter::Write(file, rgb.data(), 4, 4));
    const std::optional<std::string> bytes = ReadWholeFile(file);
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(ReadPng(*bytes).rgb, rgb);
    // Counts the entries of the folder; the single one allowed is the image itself.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 1)
        << "no temporary file is left behind";
}

TEST(PngWriter, AnUnwritablePlaceIsLoggedAndRefused) {
    TempFolder folder;
    // A plain file takes the name the image's folder would need, so that folder can be neither
    // created nor opened.
    folder.WriteFile("taken", "a file, not a folder");
    LogCapture log;
    const std::vector<uint8_t> rgb = Gradient(2, 2);
    EXPECT_FALSE(PngWriter::Write(folder / "taken/frame.png", rgb.data(), 2, 2));
    EXPECT_FALSE(log.Lines().empty());
}

}  // namespace
}  // namespace engine::testing
