#pragma once

namespace engine::testing {

// A line of each script the game is translated into.
inline const char* const kScripts[] = {"Hello, Ağış", "Привет мир",     "中文简体",
                                       "繁體中文",    "日本語かなカナ", "한국어 글자"};
inline constexpr char32_t kNoSuchCharacter = 0x10FFFD;  // private use: no font has it

}  // namespace engine::testing
