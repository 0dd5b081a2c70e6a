#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// UTF-8 reading and writing for text that comes from outside (typed names, stored strings).
class Utf8 {
public:
    // Well-formed: no stray or missing continuation bytes, no overlong forms, no surrogates, nothing
    // above U+10FFFF.
    static bool IsValid(std::string_view text);
    // Code points of well-formed text.
    static size_t CodePointCount(std::string_view text);
    // Byte offset of code point `index` (the text's size when past the end).
    static size_t ByteOffset(std::string_view text, size_t index);
    // The code point at `offset` of well-formed text; moves `offset` past it.
    static char32_t Next(std::string_view text, size_t& offset);
    // Byte offset of the code point before `offset` of well-formed text (0 at the start).
    static size_t PreviousOffset(std::string_view text, size_t offset);
    static void Append(std::string& out, char32_t codePoint);
    // The text with every malformed sequence replaced by U+FFFD, so a backend can always draw it.
    static std::string Repaired(std::string_view text);
    // Text to show: valid text as it is; damaged text (stored values can be) repaired, logged once
    // naming `what`.
    static std::string Shown(std::string text, std::string_view what);
};

}  // namespace engine
