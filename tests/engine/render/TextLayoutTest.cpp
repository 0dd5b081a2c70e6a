#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "RenderFixture.h"
#include "engine/render/RichText.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TextMeasurer.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/Utf8.h"

namespace engine::testing {
namespace {

// "red:text|-:text": each span's tag colour (or - for the text's own) and its text.
std::string Spans(const RichText::Parsed& parsed) {
    std::string out;
    for (const TextSpan& span : parsed.spans) {
        if (!out.empty()) {
            out += "|";
        }
        if (span.tagged) {
            char hex[16];
            std::snprintf(hex, sizeof hex, "%02x%02x%02x%02x", span.tagColor.RedByte(),
                          span.tagColor.GreenByte(), span.tagColor.BlueByte(), span.tagColor.AlphaByte());
            out += hex;
        } else {
            out += "-";
        }
        out += ':';
        out.append(parsed.text, span.begin, span.end - span.begin);
    }
    return out;
}

TEST(RichTextTags, ColourRunsWellFormedNestedAndMalformed) {
    struct Case {
        const char* source;
        const char* expected;
    };
    const Case cases[] = {
        {"plain", "-:plain"},
        {"<color=#ff0000>red</color> rest", "ff0000ff:red|-: rest"},
        {"Day <color=#ffffffff>3</color>", "-:Day |ffffffff:3"},
        {"<color=#ff0000>a<color=#00ff0080>b</color>c</color>", "ff0000ff:a|00ff0080:b|ff0000ff:c"},
        {"<color=#ff0000>abc", "-:<color=#ff0000>abc"},                 // never closed
        {"abc</color>", "-:abc</color>"},                               // closes nothing
        {"<color=#ff00zz>x</color>", "-:<color=#ff00zz>x</color>"},     // not a colour
        {"<color=red>x</color>", "-:<color=red>x</color>"},             // names are not read
        {"<color=#ff0000 x", "-:<color=#ff0000 x"},                     // no closing bracket
        {"<color=#ff0000>a</color></color>", "ff0000ff:a|-:</color>"},  // one close too many
        {"<color=#ff0000></color>x", "-:x"},                            // an empty run
        {"<b>x</b> <", "-:<b>x</b> <"},                                 // other tags are text
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        RichText::Parsed parsed;
        RichText::Parse(c.source, parsed);
        EXPECT_EQ(Spans(parsed), c.expected);
    }
}

TEST(RichTextTags, TaggedRunsFadeWithTheText) {
    RichText::Parsed parsed;
    RichText::Parse("<color=#ff0000>x</color>y", parsed);
    const Color half = Color::White().WithAlpha(0.5f);
    EXPECT_EQ(parsed.spans[0].FinalColor(half), (Color{1.0f, 0.0f, 0.0f, 0.5f}));
    EXPECT_EQ(parsed.spans[1].FinalColor(half), half);
}

TEST(Utf8Text, RefusesMalformedSequencesAndCountsCodePoints) {
    struct Case {
        std::string text;
        bool valid;
    };
    const Case cases[] = {
        {"Player 1", true},      {"Oyuncu ğüş", true},        {"玩家你好", true},
        {"플레이어", true},      {"\xF0\x9F\x98\x80", true},  {"\xFF", false},
        {"\xC3", false},         {"\xC0\xAF", false},         {"\xE0\x80\xAF", false},
        {"\xED\xA0\x80", false}, {"\xF4\x90\x80\x80", false}, {"\x80", false},
        {"a\xE4\xBD", false},    {"ab\xC3(", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Utf8::IsValid(c.text), c.valid);
    }
    EXPECT_EQ(Utf8::CodePointCount("ğüş"), 3u);
    EXPECT_EQ(Utf8::CodePointCount("你好a"), 3u);
    EXPECT_EQ(Utf8::ByteOffset("你好a", 2), 6u);
    std::string out;
    Utf8::Append(out, U'你');
    Utf8::Append(out, U'\U0001F600');
    EXPECT_EQ(out, "你\xF0\x9F\x98\x80");
}

class Layout : public ::testing::Test {
protected:
    TextLayout Lay(const std::string& text, TextStyle style, glm::vec2 box) {
        TextLayout layout;
        layout.Build(text, style, box, measurer_);
        return layout;
    }
    static std::vector<std::string> Lines(const TextLayout& layout) {
        std::vector<std::string> lines;
        for (const TextLine& line : layout.lines) {
            lines.push_back(layout.text.substr(line.begin, line.end - line.begin));
        }
        return lines;
    }
    TextMeasurer measurer_;  // the estimate: 0.55 em a letter, 0.28 em a space, 1 em a CJK character
};

TEST_F(Layout, WrapsBetweenWordsAndWideCharactersButNeverInsideAWord) {
    const TextStyle style{.fontSize = 10.0f};
    EXPECT_EQ(Lines(Lay("aaaa aaaa aaaa", style, {50, 100})),
              (std::vector<std::string>{"aaaa aaaa", "aaaa"}));
    EXPECT_EQ(Lines(Lay("你好世界", style, {25, 100})), (std::vector<std::string>{"你好", "世界"}));
    EXPECT_EQ(Lines(Lay("ab\ncd", style, {0, 0})), (std::vector<std::string>{"ab", "cd"}));
    TextStyle noWrap = style;
    noWrap.wrap = false;
    EXPECT_EQ(Lines(Lay("aaaa aaaa aaaa", noWrap, {50, 100})), (std::vector<std::string>{"aaaa aaaa aaaa"}));
    // "Zurück" on a Back button: too long even at the floor, it overflows whole and says so.
    const TextLayout word = Lay("aaaaaaaaaa", style, {30, 100});
    EXPECT_EQ(Lines(word), (std::vector<std::string>{"aaaaaaaaaa"}));
    EXPECT_FALSE(word.fits);
    EXPECT_EQ(Lines(Lay("Gewinner!", style, {40, 100})), (std::vector<std::string>{"Gewinner!"}));
}

TEST_F(Layout, ShrinksOnOneLineBeforeItWraps) {
    struct Case {
        const char* text;
        glm::vec2 box;
        float fontSize;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        // 10 letters are 55 wide at 10: at 8 they fit in 45 on one line.
        {"aaaaa aaaa", {45, 100}, 8.0f, {"aaaaa aaaa"}},
        // Fits as it is: stays at full size.
        {"aaaa", {45, 100}, 10.0f, {"aaaa"}},
        // Would need less than three quarters: wraps at full size instead.
        {"aaaa aaaa aaaa", {40, 100}, 10.0f, {"aaaa", "aaaa", "aaaa"}},
        // Two lines too tall for the box: shrinks down to the floor and stays there.
        {"aaaa aaaa aaaa", {40, 12}, 7.5f, {"aaaa aaaa", "aaaa"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const TextLayout layout = Lay(c.text, {.fontSize = 10.0f}, c.box);
        EXPECT_FLOAT_EQ(layout.fontSize, c.fontSize);
        EXPECT_EQ(Lines(layout), c.lines);
    }
}

TEST_F(Layout, CjkClosingPunctuationNeverStartsALine) {
    const TextStyle style{.fontSize = 10.0f};
    // Two characters fit a line; the full stop goes with the last character, not alone.
    EXPECT_EQ(Lines(Lay("你好世。", style, {25, 100})), (std::vector<std::string>{"你好", "世。"}));
    EXPECT_EQ(Lines(Lay("勝った！", style, {25, 100})), (std::vector<std::string>{"勝っ", "た！"}));
    EXPECT_EQ(Lines(Lay("你好 abc.", style, {25, 100})), (std::vector<std::string>{"你好", "abc."}));
    // French spacing: "lancer !" never leaves the mark on a line of its own.
    EXPECT_EQ(Lines(Lay("aa aaa !", style, {25, 100})), (std::vector<std::string>{"aa", "aaa !"}));
    // An opening bracket stays with what it opens.
    EXPECT_EQ(Lines(Lay("あいう「え」", style, {40, 100})), (std::vector<std::string>{"あいう", "「え」"}));
}

TEST_F(Layout, AlignsLinesNineWays) {
    struct Case {
        TextAnchor anchor;
        glm::vec2 first;   // top-left of "aaaa aaaa" (46.8 wide)
        glm::vec2 second;  // of "aaaa" (22 wide)
    };
    const Case cases[] = {
        {TextAnchor::UpperLeft, {0.0f, 100.0f}, {0.0f, 88.0f}},
        {TextAnchor::UpperCenter, {1.6f, 100.0f}, {14.0f, 88.0f}},
        {TextAnchor::MiddleRight, {3.2f, 62.0f}, {28.0f, 50.0f}},
        {TextAnchor::LowerLeft, {0.0f, 24.0f}, {0.0f, 12.0f}},
        {TextAnchor::LowerCenter, {1.6f, 24.0f}, {14.0f, 12.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.anchor));
        const TextLayout layout =
            Lay("aaaa aaaa aaaa", {.fontSize = 10.0f, .alignment = c.anchor}, {50, 100});
        ASSERT_EQ(layout.lines.size(), 2u);
        EXPECT_NEAR(layout.lines[0].position.x, c.first.x, 1e-4f);
        EXPECT_NEAR(layout.lines[0].position.y, c.first.y, 1e-4f);
        EXPECT_NEAR(layout.lines[1].position.x, c.second.x, 1e-4f);
        EXPECT_NEAR(layout.lines[1].position.y, c.second.y, 1e-4f);
    }
}

TEST_F(Layout, AutoSizeShrinksUntilTheTextFits) {
    TextStyle style{.fontSize = 20.0f, .autoSize = true, .minFontSize = 5.0f};
    const TextLayout wrapped = Lay("aaaa aaaa aaaa", style, {50, 30});
    EXPECT_EQ(wrapped.fontSize, 10.0f);
    EXPECT_TRUE(wrapped.fits);
    style.wrap = false;
    EXPECT_EQ(Lay("aaaaaaaaaa", style, {30, 100}).fontSize, 5.0f);
    // Never below the smallest size, even when it still does not fit.
    style.minFontSize = 8.0f;
    const TextLayout tight = Lay("aaaaaaaaaa", style, {30, 100});
    EXPECT_EQ(tight.fontSize, 8.0f);
    EXPECT_FALSE(tight.fits);
    // Without auto-size it still shrinks, but only to three quarters.
    style.autoSize = false;
    EXPECT_EQ(Lay("aaaaaaaaaa", style, {30, 100}).fontSize, 15.0f);
}

class WorldText : public RenderTest {};

TEST_F(WorldText, FloatingLabelIsCentredOnItsObject) {
    auto* label = GameObject::Create("score")->AddComponent<TextRenderer>(
        TextRendererDef{.text = "<color=#ff0000>+1</color>",
                        .style = {.fontSize = 1.0f, .alignment = TextAnchor::MiddleCenter}});
    label->GetTransform().SetPosition({2.0f, 3.0f, 0.0f});
    const RenderList& list = List();
    ASSERT_EQ(list.items.size(), 1u);
    const RenderItem& item = list.items[0];
    EXPECT_EQ(item.kind, RenderItemKind::Text);
    EXPECT_EQ(item.transform.origin, glm::vec2(2.0f, 3.0f));
    ASSERT_EQ(item.text->lines.size(), 1u);
    EXPECT_EQ(item.text->text, "+1");
    EXPECT_NEAR(item.text->lines[0].position.x, -0.55f, 1e-5f);
    EXPECT_NEAR(item.text->lines[0].position.y, 0.6f, 1e-5f);
    EXPECT_TRUE(item.text->spans[0].tagged);
    label->SetText("");
    EXPECT_TRUE(List().items.empty());
}

}  // namespace
}  // namespace engine::testing
