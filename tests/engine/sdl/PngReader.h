/*
 * Decodes a PNG held in memory in stages, each relying on the one before: it walks the chunks and
 * joins the IDAT data, unwraps the zlib stream of stored blocks, then strips the filter byte from
 * each row to leave packed RGB. The first broken rule ends the decoding and is reported as text in
 * the result, not thrown. Checksums are recomputed with PngWriter's own functions, so those need
 * separate tests against known values.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/sdl/PngWriter.h"

namespace engine::testing {

// Reads back what PngWriter writes, checking every structural promise of the format on the way:
// the signature, chunk CRCs, an IHDR for 8-bit RGB, the zlib header and its Adler-32, stored
// deflate blocks whose lengths agree with their complements, and one filter byte per row.
struct PngImage {
    int width = 0;
    int height = 0;
    // Rows from the top, three bytes a pixel, with no padding and no filter bytes.
    std::vector<uint8_t> rgb{};
    // Empty after success. After a failure the size may already be set while the pixels are
    // missing, so look here first.
    std::string error{};

    // Gives red, green and blue in the low 24 bits, with no alpha. The position is not checked
    // against the size. In an image 4 wide, pixel 1,2 starts at byte (2 * 4 + 1) * 3 = 27.
    uint32_t Pixel(int x, int y) const {
        const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 3;
        return (uint32_t{rgb[at]} << 16) | (uint32_t{rgb[at + 1]} << 8) | rgb[at + 2];
    }
};

// The cast to uint8_t comes first because char may be signed, and a byte such as 0x89 would
// otherwise spread its sign over the upper bits. The caller makes sure that four bytes are there.
inline uint32_t ReadBigEndian(std::string_view bytes, size_t at) {
    return (uint32_t{static_cast<uint8_t>(bytes[at])} << 24) |
           (uint32_t{static_cast<uint8_t>(bytes[at + 1])} << 16) |
           (uint32_t{static_cast<uint8_t>(bytes[at + 2])} << 8) |
           uint32_t{static_cast<uint8_t>(bytes[at + 3])};
}

inline PngImage ReadPng(std::string_view file) {
    PngImage image;
    // Returns a copy of the image as filled so far, with the reason set, so a check can fail in
    // one return statement.
    auto fail = [&](std::string why) {
        image.error = std::move(why);
        return image;
    };
    if (file.substr(0, 8) != std::string_view("\x89PNG\r\n\x1a\n", 8)) {
        return fail("no PNG signature");
    }
    std::string idat;
    bool ended = false;
    for (size_t at = 8; at < file.size() && !ended;) {
        // Twelve bytes is the smallest chunk: four each for the length, the type and the CRC, with
        // no data.
        if (at + 12 > file.size()) {
            return fail("truncated chunk");
        }
        const uint32_t length = ReadBigEndian(file, at);
        const std::string_view typed = file.substr(at + 4, 4 + length);
        if (typed.size() != 4 + length || at + 12 + length > file.size()) {
            return fail("chunk longer than the file");
        }
        // The CRC covers the type and the data but not the length, which is why both were cut out
        // as one view.
        if (ReadBigEndian(file, at + 8 + length) != PngWriter::Crc32(typed)) {
            return fail("bad CRC in " + std::string(typed.substr(0, 4)));
        }
        const std::string_view type = typed.substr(0, 4);
        const std::string_view data = typed.substr(4);
        if (type == "IHDR") {
            image.width = static_cast<int>(ReadBigEndian(data, 0));
            image.height = static_cast<int>(ReadBigEndian(data, 4));
            // The explicit length of 5 keeps the zero bytes; without it the view would end at the
            // first one.
            if (data.substr(8) != std::string_view("\x08\x02\0\0\0", 5)) {
                return fail("not 8-bit RGB, deflate, no interlace");
            }
        } else if (type == "IDAT") {
            // One zlib stream may be spread over several IDAT chunks, so they are joined before
            // any of it is read.
            idat.append(data);
        } else if (type == "IEND") {
            ended = true;
        }
        at += 12 + length;
    }
    if (!ended || image.width <= 0 || image.height <= 0 || idat.size() < 6) {
        return fail("missing IHDR, IDAT or IEND");
    }
    const uint8_t cmf = static_cast<uint8_t>(idat[0]);
    const uint8_t flg = static_cast<uint8_t>(idat[1]);
    // The low four bits name the method, 8 for deflate, and the two bytes read as one number must
    // divide by 31. For example 0x78 0x01 is 30721, or 31 * 991.
    if ((cmf & 0x0F) != 8 || (cmf * 256 + flg) % 31 != 0) {
        return fail("bad zlib header");
    }
    std::string raw;
    size_t at = 2;
    for (bool last = false; !last;) {
        // A stored block opens with five bytes: the flags, the length and its complement. Bits 1
        // and 2 hold the block type, zero for stored.
        if (at + 5 > idat.size() || (idat[at] & 0x06) != 0) {
            return fail("not a stored deflate block");
        }
        last = (idat[at] & 1) != 0;
        // Deflate keeps these lengths low byte first, unlike the big-endian numbers of the chunks.
        const uint16_t length = static_cast<uint16_t>(static_cast<uint8_t>(idat[at + 1]) |
                                                      (static_cast<uint8_t>(idat[at + 2]) << 8));
        const uint16_t complement = static_cast<uint16_t>(static_cast<uint8_t>(idat[at + 3]) |
                                                          (static_cast<uint8_t>(idat[at + 4]) << 8));
        // The operator widens to int, so the result is cut back to 16 bits before comparing:
        // length 5 pairs with 0xFFFA.
        if (static_cast<uint16_t>(~length) != complement || at + 5 + length > idat.size()) {
            return fail("stored block length and complement disagree");
        }
        raw.append(idat, at + 5, length);
        at += 5 + length;
    }
    // Exactly the four checksum bytes may remain. The Adler-32 is taken over the unpacked data,
    // filter bytes included.
    if (at + 4 != idat.size() || ReadBigEndian(idat, at) != PngWriter::Adler32(raw)) {
        return fail("bad Adler-32");
    }
    const size_t row = static_cast<size_t>(image.width) * 3;
    // Each row carries one filter byte ahead of its pixels: 7 by 3 pixels need (21 + 1) * 3 = 66
    // bytes.
    if (raw.size() != (row + 1) * static_cast<size_t>(image.height)) {
        return fail("image data of the wrong size");
    }
    for (int y = 0; y < image.height; ++y) {
        const size_t start = static_cast<size_t>(y) * (row + 1);
        if (raw[start] != 0) {
            return fail("a row with a filter");
        }
        image.rgb.insert(image.rgb.end(), raw.begin() + static_cast<std::ptrdiff_t>(start + 1),
                         raw.begin() + static_cast<std::ptrdiff_t>(start + 1 + row));
    }
    return image;
}

}  // namespace engine::testing
