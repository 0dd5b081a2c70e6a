/*
 * Turns text with colour tags into plain text plus spans that carry the tag colours. Tokenize cuts
 * the source into pieces, then Parse pairs the tags in one pass and writes the output in a second.
 * Two passes are needed because an opening tag counts only if a closing one follows later. Span
 * offsets are bytes in the output text, not in the source.
 */
#include "engine/render/RichText.h"

#include <optional>

namespace engine {

namespace {

constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";

// A half-open byte range of the source. The colour has meaning for Open only, and Parse sets
// matched on both tags of a pair.
struct Token {
    enum class Kind { Text, Open, Close } kind;
    size_t begin;
    size_t end;
    Color color;
    bool matched = false;
};

// Splits the source into text, opening tags with a valid colour, and closing tags.
std::vector<Token> Tokenize(std::string_view source) {
    std::vector<Token> tokens;
    size_t textStart = 0;
    // Emits the text gathered since the last tag, and nothing when two tags touch.
    auto flushText = [&](size_t upTo) {
        if (upTo > textStart) {
            tokens.push_back(Token{Token::Kind::Text, textStart, upTo, Color()});
        }
    };
    size_t i = 0;
    while (i < source.size()) {
        if (source[i] != '<') {
            ++i;
            continue;
        }
        const std::string_view rest = source.substr(i);
        if (rest.starts_with(kClose)) {
            flushText(i);
            tokens.push_back(Token{Token::Kind::Close, i, i + kClose.size(), Color()});
            i += kClose.size();
            textStart = i;
            continue;
        }
        if (rest.starts_with(kOpen)) {
            const size_t closeBracket = rest.find('>');
            if (closeBracket != std::string_view::npos) {
                const std::string_view value = rest.substr(kOpen.size(), closeBracket - kOpen.size());
                if (const std::optional<Color> color = Color::FromHex(value)) {
                    flushText(i);
                    tokens.push_back(Token{Token::Kind::Open, i, i + closeBracket + 1, *color});
                    i += closeBracket + 1;
                    textStart = i;
                    continue;
                }
            }
        }
        // A '<' that starts no valid tag stays in the running text. Stepping over just this
        // character lets a real tag further along still be found.
        ++i;
    }
    flushText(source.size());
    return tokens;
}

// Covers the text appended since begin, stretching the last span when it touches and has the same
// look. Two neighbouring pairs of one colour around "a" and "b" thus give a single span 0 to 2.
void AppendSpan(RichText::Parsed& out, size_t begin, bool tagged, const Color& color) {
    const auto end = static_cast<uint32_t>(out.text.size());
    if (end == begin) {
        return;
    }
    if (!out.spans.empty()) {
        TextSpan& last = out.spans.back();
        if (last.end == begin && last.tagged == tagged && (!tagged || last.tagColor == color)) {
            last.end = end;
            return;
        }
    }
    out.spans.push_back(TextSpan{static_cast<uint32_t>(begin), end, tagged, color});
}

}  // namespace

void RichText::Parse(std::string_view source, Parsed& out) {
    out.text.clear();
    out.spans.clear();
    std::vector<Token> tokens = Tokenize(source);
    // Pair the tags like brackets; whatever stays unpaired is text.
    std::vector<size_t> open;
    for (size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].kind == Token::Kind::Open) {
            open.push_back(i);
        } else if (tokens[i].kind == Token::Kind::Close && !open.empty()) {
            // A closing tag takes the nearest opening tag still waiting, so with two opened and
            // one closed, the outer one remains text.
            tokens[open.back()].matched = true;
            tokens[i].matched = true;
            open.pop_back();
        }
    }
    std::vector<Color> colors;
    for (const Token& token : tokens) {
        if (token.kind != Token::Kind::Text && token.matched) {
            if (token.kind == Token::Kind::Open) {
                colors.push_back(token.color);
            } else {
                // Cannot hit an empty stack: matched tags nest properly, so their opening tag has
                // already pushed a colour.
                colors.pop_back();
            }
            continue;
        }
        const size_t begin = out.text.size();
        // Unmatched tags land here too: "a</color>b" appends three pieces, which AppendSpan joins
        // into one untagged span 0 to 10.
        out.text.append(source.substr(token.begin, token.end - token.begin));
        AppendSpan(out, begin, !colors.empty(), colors.empty() ? Color() : colors.back());
    }
}

// Keeps tags as literal characters under one untagged span; empty input gives no span, as in
// Parse.
void RichText::Plain(std::string_view source, Parsed& out) {
    out.text.assign(source);
    out.spans.clear();
    if (!source.empty()) {
        out.spans.push_back(TextSpan{0, static_cast<uint32_t>(source.size()), false, Color()});
    }
}

}  // namespace engine
