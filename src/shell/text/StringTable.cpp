/*
 * Turns tab-separated text into a map from key to translations and answers lookups in it. Parse
 * cuts the text into lines and cells, checks each row and stores unescaped copies, so a bad row
 * costs only itself. Game parses the shipped file once and shares the result. Lookups of unknown
 * keys fill a second map from a const method, so the size and the listed rows stay those of the
 * parsed text.
 */
#include "shell/text/StringTable.h"

#include <vector>

#include "engine/platform/AssetFolder.h"
#include "engine/platform/Log.h"

namespace shell {

namespace {

// Only a backslash followed by n becomes a line break: the four characters a\nb give a, a break
// and b. Any other backslash, a last one included, is copied as it stands.
std::string Unescape(std::string_view cell) {
    std::string out;
    out.reserve(cell.size());
    // Copied a run at a time up to each backslash: most cells have none.
    for (size_t slash = cell.find('\\'); slash != std::string_view::npos; slash = cell.find('\\')) {
        const bool lineBreak = slash + 1 < cell.size() && cell[slash + 1] == 'n';
        out.append(cell.substr(0, slash));
        out += lineBreak ? '\n' : '\\';
        cell.remove_prefix(slash + (lineBreak ? 2 : 1));
    }
    out.append(cell);
    return out;
}

}  // namespace

const std::array<std::string_view, kLanguageCount>& LanguageNames() {
    static const std::array<std::string_view, kLanguageCount> names = {
        "Russian", "English", "Spanish", "Portuguese", "Turkish", "Japan",
        "Korean",  "Deutsch", "French",  "ChinaS",     "ChinaT",  "Indonesia"};
    return names;
}

const StringTable& StringTable::Game() {
    static const StringTable table = [] {
        std::optional<std::string> text = engine::AssetFolder::Read("text/strings.tsv");
        // An unreadable file gives an empty table, so each lookup then answers with its key.
        return Parse(text.value_or(""), "strings.tsv");
    }();
    return table;
}

StringTable StringTable::Parse(std::string_view text, std::string_view origin) {
    StringTable table;
    auto where = [origin](int number) {
        return std::string(origin) + ":" + std::to_string(number);
    };
    // Views into the text, copied only when a row is stored.
    std::vector<std::string_view> cells;
    int number = 0;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        ++number;
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (number == 1 || line.empty() || line[0] == '#') {
            continue;  // the header names the columns
        }
        cells.clear();
        // The end is tested after the cell is stored, so the last one counts too: 12 tabs give 13
        // cells, the key and its translations.
        for (size_t tab = line.find('\t');; tab = line.find('\t')) {
            cells.push_back(line.substr(0, tab));
            if (tab == std::string_view::npos) {
                break;
            }
            line.remove_prefix(tab + 1);
        }
        if (cells.size() != kLanguageCount + 1 || cells[0].empty()) {
            engine::Log::Error(where(number) + ": a row needs a key and " + std::to_string(kLanguageCount) +
                               " translations; skipped");
            continue;
        }
        Row row;
        for (int language = 0; language < kLanguageCount; ++language) {
            row[language] = Unescape(cells[language + 1]);
        }
        if (!table.rows_.emplace(std::string(cells[0]), std::move(row)).second) {
            engine::Log::Error(where(number) + ": the key " + std::string(cells[0]) +
                               " appears twice; the first row is kept");
        }
    }
    return table;
}

const StringTable::Row& StringTable::Get(std::string_view key) const {
    if (auto found = rows_.find(key); found != rows_.end()) {
        return found->second;
    }
    auto missing = missing_.find(key);
    if (missing == missing_.end()) {
        engine::Log::Error("no text for the key " + std::string(key));
        Row row;
        row.fill(std::string(key));
        // A map keeps its elements in place as it grows, so rows handed out earlier stay valid.
        missing = missing_.emplace(std::string(key), std::move(row)).first;
    }
    return missing->second;
}

const std::string& StringTable::Get(std::string_view key, int languageIndex) const {
    const Row& row = Get(key);
    // An index outside the languages falls back to English.
    return row[(languageIndex >= 0 && languageIndex < kLanguageCount) ? languageIndex : 1];
}

}  // namespace shell
