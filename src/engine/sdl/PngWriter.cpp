/*
 * Turns packed 8-bit RGB rows into a complete PNG in memory and writes it to disk in one go.
 * Encode puts a filter byte before each row, wraps the result in a zlib stream that stores the
 * bytes uncompressed, and frames header, data and end mark as chunks. The two checksums cover
 * different things: Adler-32 the raw rows inside the zlib stream, CRC-32 each chunk around it. No
 * compression library is needed, at the price of files slightly larger than the pixels.
 */
#include "engine/sdl/PngWriter.h"

#include <algorithm>
#include <array>

#include "engine/platform/Assert.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

// A stored block keeps its length in 16 bits, so longer data has to be split.
constexpr size_t kStoredBlockLimit = 65535;

const std::array<uint32_t, 256>& CrcTable() {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> entries{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) {
                // One step of the bit-reversed CRC-32 polynomial; eight steps give the effect of a
                // whole byte, which lets Crc32 advance by one lookup per byte.
                c = (c & 1u) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            }
            entries[n] = c;
        }
        return entries;
    }();
    return table;
}

void PutBigEndian(std::string& out, uint32_t value) {
    out.push_back(static_cast<char>(value >> 24));
    out.push_back(static_cast<char>(value >> 16));
    out.push_back(static_cast<char>(value >> 8));
    out.push_back(static_cast<char>(value));
}

// The length counts the data alone, while the CRC covers the type and the data, hence the joined
// copy.
void PutChunk(std::string& out, std::string_view type, std::string_view data) {
    PutBigEndian(out, static_cast<uint32_t>(data.size()));
    std::string typed(type);
    typed.append(data);
    out.append(typed);
    PutBigEndian(out, PngWriter::Crc32(typed));
}

// A zlib stream of stored deflate blocks.
std::string StoredZlib(std::string_view raw) {
    std::string out;
    // Each block costs 5 bytes of framing; the spare 16 hold the 2-byte header, the 4-byte
    // checksum and the framing of a last partial block.
    out.reserve(raw.size() + raw.size() / kStoredBlockLimit * 5 + 16);
    out.push_back(static_cast<char>(0x78));  // deflate, 32 KB window
    out.push_back(static_cast<char>(0x01));  // no preset dictionary; header check bits
    size_t offset = 0;
    // The body runs at least once, so empty input still gets the final block a deflate stream must
    // end with. 70000 bytes become blocks of 65535 and 4465, and only the second is marked last.
    do {
        const size_t length = std::min(kStoredBlockLimit, raw.size() - offset);
        const bool last = offset + length == raw.size();
        out.push_back(static_cast<char>(last ? 1 : 0));  // BFINAL, BTYPE 00 (stored)
        // Length and its complement go low byte first, unlike the big-endian PNG fields: 4465 is
        // 0x1171, written 71 11 8E EE.
        out.push_back(static_cast<char>(length & 0xFF));
        out.push_back(static_cast<char>(length >> 8));
        out.push_back(static_cast<char>(~length & 0xFF));
        out.push_back(static_cast<char>((~length >> 8) & 0xFF));
        out.append(raw.substr(offset, length));
        offset += length;
    } while (offset < raw.size());
    PutBigEndian(out, PngWriter::Adler32(raw));
    return out;
}

}  // namespace

uint32_t PngWriter::Crc32(std::string_view bytes) {
    const auto& table = CrcTable();
    uint32_t c = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        c = table[(c ^ static_cast<uint8_t>(byte)) & 0xFFu] ^ (c >> 8);
    }
    return c ^ 0xFFFFFFFFu;
}

uint32_t PngWriter::Adler32(std::string_view bytes) {
    constexpr uint32_t kModulus = 65521;
    uint32_t a = 1;
    uint32_t b = 0;
    for (const char byte : bytes) {
        // The cast keeps bytes above 127 from counting as negative where char is signed. Reducing
        // at each step holds both sums below 65521, so each fits its 16-bit half of the result.
        a = (a + static_cast<uint8_t>(byte)) % kModulus;
        b = (b + a) % kModulus;
    }
    return (b << 16) | a;
}

std::string PngWriter::Encode(const uint8_t* rgb, int width, int height) {
    ENGINE_ASSERT(rgb != nullptr && width > 0 && height > 0, "a PNG needs pixels");
    // Rows are read without padding between them; an image 2 pixels wide has 6 bytes per row and
    // takes 7 in the raw data.
    const size_t rowBytes = static_cast<size_t>(width) * 3;
    std::string raw;
    raw.reserve((rowBytes + 1) * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) {
        raw.push_back('\0');  // filter type: none
        raw.append(reinterpret_cast<const char*>(rgb) + rowBytes * static_cast<size_t>(y), rowBytes);
    }

    std::string header;
    PutBigEndian(header, static_cast<uint32_t>(width));
    PutBigEndian(header, static_cast<uint32_t>(height));
    header +=
        std::string{'\x08', '\x02', '\0', '\0', '\0'};  // 8 bits, RGB, deflate, no filter set, no interlace

    std::string png("\x89PNG\r\n\x1a\n", 8);
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", StoredZlib(raw));
    PutChunk(png, "IEND", {});
    return png;
}

bool PngWriter::Write(const std::filesystem::path& file, const uint8_t* rgb, int width, int height) {
    const std::filesystem::path folder = file.parent_path();
    // A bare file name has an empty parent path, and then there is no folder to create.
    if (!folder.empty() && !CreateFolders(folder)) {
        return false;
    }
    if (!WriteWholeFileAtomic(file, Encode(rgb, width, height))) {
        Log::Error("screenshot " + file.string() + " could not be written");
        return false;
    }
    return true;
}

}  // namespace engine
