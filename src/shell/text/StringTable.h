#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace shell {

inline constexpr int kLanguageCount = 12;

// The game's localised texts: data/text/strings.tsv, one row per text key with its twelve
// translations in the order of the "Language" names (Russian, English, ... Indonesia).
class StringTable {
public:
    using Row = std::array<std::string, kLanguageCount>;

    // The table shipped with the game, read on first use.
    static const StringTable& Game();

    // Parses the TSV text; malformed rows are logged and skipped. "\n" in a cell is a line break.
    static StringTable Parse(std::string_view text, std::string_view origin);

    // The row of a key; a missing key is logged once and answers with the key itself in every
    // language, so the gap shows on screen instead of a blank.
    const Row& Get(std::string_view key) const;
    const std::string& Get(std::string_view key, int languageIndex) const;
    bool Has(std::string_view key) const { return rows_.find(key) != rows_.end(); }
    size_t Size() const { return rows_.size(); }
    const std::map<std::string, Row, std::less<>>& Rows() const { return rows_; }

private:
    std::map<std::string, Row, std::less<>> rows_;
    mutable std::map<std::string, Row, std::less<>> missing_;
};

// The twelve language names in index order, as stored under "Language".
const std::array<std::string_view, kLanguageCount>& LanguageNames();

}  // namespace shell
