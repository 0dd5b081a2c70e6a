/*
 * Checks, decodes, encodes and repairs UTF-8. SequenceLength reads the length of a sequence from
 * its lead byte, and checking, decoding and repair all build on it. Shown is the way in for
 * outside text: it passes valid text through and sends the rest to Repaired, after which the
 * functions that expect well-formed text can be used on it.
 */
#include "engine/render/Utf8.h"

#include <cstdint>
#include <string>

#include "engine/platform/Log.h"

namespace engine {

namespace {

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0u) == 0x80u;
}

// Length of the sequence a lead byte starts, or 0 for a byte that cannot start one.
size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80u) {
        return 1;
    }
    // 0xC0 and 0xC1 are left out because they could only start overlong forms of ASCII; likewise,
    // leads above 0xF4 would pass U+10FFFF.
    if (lead >= 0xC2u && lead <= 0xDFu) {
        return 2;
    }
    if (lead >= 0xE0u && lead <= 0xEFu) {
        return 3;
    }
    if (lead >= 0xF0u && lead <= 0xF4u) {
        return 4;
    }
    return 0;
}

}  // namespace

bool Utf8::IsValid(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const size_t length = SequenceLength(lead);
        if (length == 0 || i + length > text.size()) {
            return false;
        }
        for (size_t k = 1; k < length; ++k) {
            if (!IsContinuation(static_cast<unsigned char>(text[i + k]))) {
                return false;
            }
        }
        if (length >= 3) {
            const auto second = static_cast<unsigned char>(text[i + 1]);
            // The lead byte alone cannot settle these cases, but the second byte can: after 0xE0,
            // anything below 0xA0 would encode a value under U+0800, which fits in two bytes.
            const bool overlong = (lead == 0xE0u && second < 0xA0u) || (lead == 0xF0u && second < 0x90u);
            const bool surrogate = lead == 0xEDu && second >= 0xA0u;
            const bool tooHigh = lead == 0xF4u && second >= 0x90u;
            if (overlong || surrogate || tooHigh) {
                return false;
            }
        }
        i += length;
    }
    return true;
}

size_t Utf8::CodePointCount(std::string_view text) {
    size_t count = 0;
    for (char c : text) {
        // Each sequence has exactly one byte that is not a continuation, so counting those counts
        // code points.
        if (!IsContinuation(static_cast<unsigned char>(c))) {
            ++count;
        }
    }
    return count;
}

size_t Utf8::ByteOffset(std::string_view text, size_t index) {
    size_t offset = 0;
    for (size_t i = 0; i < index && offset < text.size(); ++i) {
        Next(text, offset);
    }
    return offset;
}

char32_t Utf8::Next(std::string_view text, size_t& offset) {
    const auto lead = static_cast<unsigned char>(text[offset]);
    size_t length = SequenceLength(lead);
    // Moving on by one byte even here guarantees that loops calling Next come to an end. The
    // caller must keep offset below the text's size.
    if (length == 0 || offset + length > text.size()) {
        ++offset;
        return U'\uFFFD';
    }
    // The mask strips the length bits from the lead: for three bytes 0xFF >> 4 leaves 0x0F. E2 82
    // AC thus gives 2, then 0x82, then 0x20AC.
    char32_t value = length == 1 ? lead : (lead & (0xFFu >> (length + 1)));
    for (size_t k = 1; k < length; ++k) {
        value = (value << 6) | (static_cast<unsigned char>(text[offset + k]) & 0x3Fu);
    }
    offset += length;
    return value;
}

size_t Utf8::PreviousOffset(std::string_view text, size_t offset) {
    if (offset > text.size()) {
        offset = text.size();
    }
    // Steps back over continuation bytes until it reaches the byte that starts the sequence.
    while (offset > 0) {
        --offset;
        if (!IsContinuation(static_cast<unsigned char>(text[offset]))) {
            break;
        }
    }
    return offset;
}

std::string Utf8::Repaired(std::string_view text) {
    std::string repaired;
    repaired.reserve(text.size());
    size_t offset = 0;
    while (offset < text.size()) {
        const size_t start = offset;
        const size_t length = SequenceLength(static_cast<unsigned char>(text[offset]));
        // The size test comes first because substr would shorten a sequence cut off by the end of
        // the text.
        if (length != 0 && offset + length <= text.size() && IsValid(text.substr(offset, length))) {
            repaired.append(text.substr(start, length));
            offset += length;
        } else {
            Append(repaired, U'\uFFFD');
            // Only one byte is skipped, so a good character right after a broken sequence
            // survives: E2 82 41 becomes two replacement characters and then "A".
            ++offset;
        }
    }
    return repaired;
}

void Utf8::Append(std::string& out, char32_t codePoint) {
    const auto cp = static_cast<uint32_t>(codePoint);
    if (cp < 0x80u) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800u) {
        out.push_back(static_cast<char>(0xC0u | (cp >> 6)));
        out.push_back(static_cast<char>(0x80u | (cp & 0x3Fu)));
    } else if (cp < 0x10000u) {
        out.push_back(static_cast<char>(0xE0u | (cp >> 12)));
        out.push_back(static_cast<char>(0x80u | ((cp >> 6) & 0x3Fu)));
        out.push_back(static_cast<char>(0x80u | (cp & 0x3Fu)));
    } else {
        out.push_back(static_cast<char>(0xF0u | (cp >> 18)));
        out.push_back(static_cast<char>(0x80u | ((cp >> 12) & 0x3Fu)));
        out.push_back(static_cast<char>(0x80u | ((cp >> 6) & 0x3Fu)));
        out.push_back(static_cast<char>(0x80u | (cp & 0x3Fu)));
    }
}

std::string Utf8::Shown(std::string text, std::string_view what) {
    if (IsValid(text)) {
        return text;
    }
    Log::Error(std::string(what) + " is not valid UTF-8; the bad bytes are shown as replacement characters");
    return Repaired(text);
}

}  // namespace engine
