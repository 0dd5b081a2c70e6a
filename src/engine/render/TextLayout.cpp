/*
 * Turns a source string into placed lines of text that fit a box where they can. Build strips the
 * tags, then tries font sizes from large to small; each try breaks the text again through
 * BreakLines and BreakParagraph and measures the result. Place runs last, since it needs the final
 * lines, line height and block size. Lines hold byte offsets into the shown text, so that text
 * must be set before any line is broken.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/platform/Log.h"
#include "engine/render/TextMeasurer.h"
#include "engine/render/Utf8.h"

namespace engine {

namespace {

// Room for rounding in summed widths: a line measured at 100.0005 still fits a box 100 wide.
constexpr float kFitSlack = 1e-3f;
// A text that does not fit may shrink to this share of its size before it wraps or overflows.
constexpr float kShrinkFloor = 0.75f;

enum class TokenKind { Word, Space, Wide };

// A byte range, end excluded. A token that takes in later characters keeps the kind of its first
// one.
struct Token {
    TokenKind kind;
    size_t begin;
    size_t end;
};

// Words, runs of spaces and single wide characters: the units a line breaks between. Closing
// punctuation stays with what comes before it and opening brackets with what follows.
std::vector<Token> Tokenize(std::string_view text, size_t begin, size_t end) {
    std::vector<Token> tokens;
    size_t offset = begin;
    // Set when the last character was an opening bracket, so the next one joins its token unless
    // it is a space.
    bool glueNext = false;
    while (offset < end) {
        const size_t start = offset;
        // Next moves offset past the character it reads, which is what brings the loop to its end.
        const char32_t c = Utf8::Next(text, offset);
        const TokenKind kind =
            c == U' ' ? TokenKind::Space : (TextMeasurer::IsWide(c) ? TokenKind::Wide : TokenKind::Word);
        const bool follows =
            !tokens.empty() && tokens.back().end == start && tokens.back().kind != TokenKind::Space;
        const bool sameWord = kind == TokenKind::Word && follows && tokens.back().kind == TokenKind::Word;
        const bool glued = kind != TokenKind::Space && follows && (glueNext || TextLayout::ClosesLine(c));
        // French sets a space before "!" and its like: the mark still keeps to its word.
        if (kind != TokenKind::Space && TextLayout::ClosesLine(c) && tokens.size() >= 2 &&
            tokens.back().kind == TokenKind::Space && tokens.back().end == start &&
            tokens[tokens.size() - 2].end == tokens.back().begin) {
            // The blank is swallowed into the word before it: "Oui !" starts as a word at 0-3 and
            // a space at 3-4, and becomes one token 0-5 that cannot be split. Without a word
            // before the blank, the mark starts its own token.
            tokens.pop_back();
            tokens.back().end = offset;
            glueNext = false;
            continue;
        }
        if ((kind == TokenKind::Space && !tokens.empty() && tokens.back().kind == TokenKind::Space &&
             tokens.back().end == start) ||
            sameWord || glued) {
            tokens.back().end = offset;
        } else {
            tokens.push_back(Token{kind, start, offset});
        }
        glueNext = kind != TokenKind::Space && TextLayout::OpensLine(c);
    }
    return tokens;
}

}  // namespace

// Characters that should not begin a line. Besides closing brackets and stops, the list holds the
// middle dot, the long vowel mark and the ellipsis. Straight quote marks are in neither this list
// nor the opening one, as they look the same on both sides.
bool TextLayout::ClosesLine(char32_t c) {
    switch (c) {
        case U'、':
        case U'。':
        case U'，':
        case U'．':
        case U'：':
        case U'；':
        case U'？':
        case U'！':
        case U'）':
        case U'」':
        case U'』':
        case U'】':
        case U'〕':
        case U'〉':
        case U'》':
        case U'］':
        case U'｝':
        case U'・':
        case U'ー':
        case U'…':
        case U'’':
        case U'”':
        case U'～':
        case U'.':
        case U',':
        case U'!':
        case U'?':
        case U':':
        case U';':
        case U')':
            return true;
        default:
            return false;
    }
}

bool TextLayout::OpensLine(char32_t c) {
    switch (c) {
        case U'（':
        case U'「':
        case U'『':
        case U'【':
        case U'〔':
        case U'〈':
        case U'《':
        case U'［':
        case U'｛':
        case U'‘':
        case U'“':
        case U'(':
            return true;
        default:
            return false;
    }
}

// Returns a corrected copy and logs each problem under the owner's name, so a bad style still
// gives drawable text.
TextStyle TextStyle::Checked(std::string_view owner) const {
    TextStyle style = *this;
    auto problem = [&](const std::string& what) {
        Log::Error(std::string(owner) + ": " + what);
    };
    // Written as "not (finite and above 0)" so that NaN and infinity are refused along with zero
    // and negative sizes.
    if (!(std::isfinite(style.fontSize) && style.fontSize > 0.0f)) {
        problem("font size " + std::to_string(style.fontSize) + " is not above 0; 1 used");
        style.fontSize = 1.0f;
    }
    if (!(std::isfinite(style.minFontSize) && style.minFontSize > 0.0f)) {
        problem("smallest font size " + std::to_string(style.minFontSize) + " is not above 0; 1 used");
        style.minFontSize = 1.0f;
    }
    if (!(std::isfinite(style.lineSpacing) && style.lineSpacing > 0.0f)) {
        problem("line spacing " + std::to_string(style.lineSpacing) + " is not above 0; 1 used");
        style.lineSpacing = 1.0f;
    }
    if (!(std::isfinite(style.outlineWidth) && style.outlineWidth >= 0.0f)) {
        problem("outline width " + std::to_string(style.outlineWidth) + " is not 0 or more; 0 used");
        style.outlineWidth = 0.0f;
    }
    if (!style.color.IsValid() || !style.outlineColor.IsValid()) {
        problem("colour outside 0-1; clamped");
    }
    style.color = style.color.Clamped();
    style.outlineColor = style.outlineColor.Clamped();
    return style;
}

void TextLayout::Build(std::string_view source, const TextStyle& style, glm::vec2 box,
                       const TextMeasurer& measurer) {
    RichText::Parsed parsed;
    if (style.richText) {
        RichText::Parse(source, parsed);
    } else {
        RichText::Plain(source, parsed);
    }
    text = std::move(parsed.text);
    spans = std::move(parsed.spans);

    // Too long for its box, a text first shrinks on one line down to a floor; only then does it
    // wrap between words (shrinking again if the lines are too tall). A word is never cut.
    const bool sized = box.x > 0.0f && box.y > 0.0f;
    const bool wraps = style.wrap && box.x > 0.0f;
    const float full = std::max(style.fontSize, 0.0f);
    // The smallest size tried before wrapping. With font size 20 and autoSize down to 10 it is 15
    // and the wrapped floor below is 10; without autoSize both are 15. The outer min keeps a
    // minFontSize above the font size from enlarging the text.
    const float oneLineFloor = std::min(
        full, style.autoSize ? std::max(style.minFontSize, full * kShrinkFloor) : full * kShrinkFloor);
    const float smallest = style.autoSize ? std::min(full, std::max(style.minFontSize, 0.0f)) : oneLineFloor;
    // Each try overwrites lines, lineHeight, size and fits, so the members describe the latest
    // size tried. The loops must therefore stop right at the size they choose.
    auto tryAt = [&](float trial, bool wrap) {
        BreakLines(wrap, trial, style.bold, box.x, measurer);
        lineHeight = measurer.LineHeight(trial) * style.lineSpacing;
        size = {0.0f, lineHeight * static_cast<float>(lines.size())};
        for (const TextLine& line : lines) {
            size.x = std::max(size.x, line.width);
        }
        fits = !sized || (size.y <= box.y + kFitSlack && size.x <= box.x + kFitSlack);
        return fits;
    };
    float trial = full;
    bool placed = false;
    if (sized && wraps) {
        // Steps down by one unit and lands exactly on the floor: 17.5 is followed by 16.5, 15.5,
        // 14.5, 13.5 and then 13.125. Line breaks in the text itself still count here; only
        // wrapping is off.
        for (trial = full;; trial = std::max(oneLineFloor, trial - 1.0f)) {
            if (tryAt(trial, false)) {
                placed = true;
                break;
            }
            if (trial <= oneLineFloor) {
                break;
            }
        }
    }
    if (!placed) {
        // Starts again from the full size, since wrapping may let larger text fit than one line
        // could.
        for (trial = full;; trial = std::max(smallest, trial - 1.0f)) {
            // tryAt comes first so the lines are built even when the box sets no limit. At the
            // smallest size the loop ends whether or not the text fits, and fits stays false if it
            // overflows.
            if (tryAt(trial, wraps) || !sized || trial <= smallest) {
                break;
            }
        }
    }
    fontSize = trial;
    Place(style, box);
}

void TextLayout::BreakLines(bool wrap, float fontSize, bool bold, float boxWidth,
                            const TextMeasurer& measurer) {
    lines.clear();
    size_t paragraph = 0;
    // Runs once even for empty text, and a newline at the end opens one more line: "a\n" gives two
    // lines, the second empty.
    for (;;) {
        const size_t newline = text.find('\n', paragraph);
        const size_t end = newline == std::string::npos ? text.size() : newline;
        BreakParagraph(paragraph, end, wrap, fontSize, bold, boxWidth, measurer);
        if (newline == std::string::npos) {
            break;
        }
        paragraph = newline + 1;
    }
}

// Fills lines greedily, with as many tokens on each as the box width allows, and adds at least one
// line even for an empty paragraph. The positions are left blank for Place.
void TextLayout::BreakParagraph(size_t begin, size_t end, bool wrap, float fontSize, bool bold,
                                float boxWidth, const TextMeasurer& measurer) {
    const std::string_view all(text);
    auto width = [&](size_t from, size_t to) {
        return measurer.Width(all.substr(from, to - from), fontSize, bold);
    };
    if (!wrap) {
        lines.push_back(
            TextLine{static_cast<uint32_t>(begin), static_cast<uint32_t>(end), {}, width(begin, end)});
        return;
    }
    size_t lineStart = begin;
    size_t lineEnd = begin;
    float lineWidth = 0.0f;
    float pendingSpace = 0.0f;
    bool hasContent = false;
    // A line ends after its last word, so blanks at a break count neither in its range nor in its
    // width, which keeps centred and right-aligned lines true.
    auto emit = [&](size_t nextStart) {
        lines.push_back(
            TextLine{static_cast<uint32_t>(lineStart), static_cast<uint32_t>(lineEnd), {}, lineWidth});
        lineStart = nextStart;
        lineEnd = nextStart;
        lineWidth = 0.0f;
        pendingSpace = 0.0f;
        hasContent = false;
    };
    auto add = [&](size_t from, size_t to, float w) {
        // In a box 100 wide, a word of 60, a space of 5 and a word of 40 make 105, so the second
        // word starts a new line of width 40. The hasContent test lets a word wider than the box
        // stand alone and overflow, instead of leaving an empty line before it.
        if (hasContent && lineWidth + pendingSpace + w > boxWidth + kFitSlack) {
            emit(from);
        }
        lineWidth += pendingSpace + w;
        pendingSpace = 0.0f;
        lineEnd = to;
        hasContent = true;
    };
    for (const Token& token : Tokenize(all, begin, end)) {
        const float w = width(token.begin, token.end);
        if (token.kind == TokenKind::Space) {
            if (hasContent || lineStart == begin) {
                pendingSpace += w;
            }
            if (!hasContent && lineStart != begin) {
                lineStart = lineEnd = token.end;  // no leading blanks on a wrapped line
            }
            continue;
        }
        add(token.begin, token.end, w);
    }
    // The last line is still open when the tokens run out; a paragraph of blanks alone ends up
    // here as an empty line of width 0.
    emit(end);
}

// Works with y up and the box's lower left corner at the origin. The anchor number splits into row
// and column: 5 is row 1, column 2, so middle right.
void TextLayout::Place(const TextStyle& style, glm::vec2 box) {
    const int anchor = static_cast<int>(style.alignment);
    const int column = anchor % 3;  // left, centre, right
    const int row = anchor / 3;     // upper, middle, lower
    float top = box.y;
    if (row == 1) {
        // Leaves equal room above and below: a block 40 high in a box 100 high has its top at 70,
        // 30 from either edge.
        top = (box.y + size.y) * 0.5f;
    } else if (row == 2) {
        top = size.y;
    }
    for (size_t i = 0; i < lines.size(); ++i) {
        TextLine& line = lines[i];
        float x = 0.0f;
        if (column == 1) {
            x = (box.x - line.width) * 0.5f;
        } else if (column == 2) {
            x = box.x - line.width;
        }
        // The left end and top edge of the line, each line one lineHeight below the last. With a
        // zero box the text hangs on the origin itself: a centred line of width 30 starts at -15.
        line.position = {x, top - lineHeight * static_cast<float>(i)};
    }
}

}  // namespace engine
