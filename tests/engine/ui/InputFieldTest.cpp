/*
 * Exercises a single-line text field through direct edits and through pointer taps. MakeField
 * builds a box with a text and a hint child, hooks the field's callbacks to changes_ and ends_,
 * and hands back the field, so a test can compare both what the field holds and what it reported.
 * Text passes through checks for encoding, allowed characters and length before it is stored, and
 * the caret counts code points.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace engine::testing {
namespace {

class InputFields : public UiTest {
protected:
    // Each call overwrites text_ and placeholder_, so they refer to the newest field, while
    // changes_ and ends_ keep collecting across calls.
    InputField* MakeField(InputFieldDef def) {
        Image* box = Panel("name field", canvas_, {{0, 0}, {400, 80}});
        text_ = Element("text", &box->GetGameObject(), {{0, 0}, {400, 80}})->AddComponent<Text>();
        placeholder_ = Element("hint", &box->GetGameObject(), {{0, 0}, {400, 80}})
                           ->AddComponent<Text>(TextDef{.text = "Enter a name"});
        def.textComponent = text_;
        def.placeholder = placeholder_;
        auto* field = box->GetGameObject().AddComponent<InputField>(def);
        field->onValueChanged.push_back([this](const std::string& text) { changes_.push_back(text); });
        field->onEndEdit.push_back([this](const std::string& text) { ends_.push_back(text); });
        return field;
    }
    Text* text_ = nullptr;
    Text* placeholder_ = nullptr;
    std::vector<std::string> changes_;
    std::vector<std::string> ends_;
};

TEST_F(InputFields, TheLimitCountsCodePointsNotBytes) {
    struct Case {
        const char* typed;
        const char* kept;
    };
    const Case cases[] = {
        {"Oyuncu", "Oyunc"},  {"ğüşçöı", "ğüşçö"}, {"玩家一二三四", "玩家一二三"},
        {"Игрок 1", "Игрок"}, {"ab😀cd€", "ab😀cd"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        InputField* field = MakeField({.characterLimit = 5});
        field->InsertText(c.typed);
        EXPECT_EQ(field->GetText(), c.kept);
        // The field is full at five code points, so nothing of the insert fits and it reports
        // false.
        EXPECT_FALSE(field->InsertText("x"));
        // SetText reports true although it cuts the text and ends up with what was already there:
        // true does not mean that the text changed.
        EXPECT_EQ(field->SetText(c.typed), true);
        EXPECT_EQ(field->GetText(), c.kept);
        Destroy(&field->GetGameObject());
        Frames(1);
    }
}

TEST_F(InputFields, TextThatIsNotUtf8IsRefusedAndNotStored) {
    InputField* field = MakeField({.text = "Ana"});
    LogCapture log;
    // A lead byte without its continuation byte, a byte that UTF-8 never uses, and an encoded
    // surrogate. The good "ok" before the bad byte is not kept either: the input is refused whole.
    EXPECT_FALSE(field->InsertText("\xC3("));
    EXPECT_FALSE(field->InsertText("ok\xFF"));
    EXPECT_FALSE(field->SetText("\xED\xA0\x80"));
    EXPECT_EQ(field->GetText(), "Ana");
    EXPECT_EQ(log.Count("not valid UTF-8"), 3);
    EXPECT_TRUE(changes_.empty());
}

TEST_F(InputFields, TypingEditsAtTheCaretAndBackspaceTakesAWholeCharacter) {
    InputField* field = MakeField({});
    EXPECT_TRUE(placeholder_->Enabled());
    field->InsertText("Jo");
    field->InsertText("ş");
    // Three code points, although "Joş" takes four bytes.
    EXPECT_EQ(field->CaretPosition(), 3);
    field->MoveCaret(-1);
    field->InsertText("ü");
    EXPECT_EQ(field->GetText(), "Joüş");
    EXPECT_TRUE(field->Backspace());
    EXPECT_EQ(field->GetText(), "Joş");
    EXPECT_EQ(text_->GetText(), "Joş");
    EXPECT_FALSE(placeholder_->Enabled());
    field->SetCaretPosition(0);
    EXPECT_FALSE(field->Backspace());
    field->InsertText("line\none\t");  // one line: control characters are dropped
    EXPECT_EQ(field->GetText(), "lineoneJoş");
    // One report per real change: caret moves and the Backspace at position 0 add none.
    EXPECT_EQ(changes_, (std::vector<std::string>{"Jo", "Joş", "Joüş", "Joş", "lineoneJoş"}));
}

TEST_F(InputFields, IntegerFieldsTakeDigitsAndALeadingMinus) {
    InputField* field = MakeField({.contentType = InputContentType::IntegerNumber});
    // The letter is dropped and so is the last minus, which is not in front.
    field->InsertText("-12a3-");
    EXPECT_EQ(field->GetText(), "-123");
    field->SetCaretPosition(0);
    // At position 0 a digit would land before the minus and a second minus would follow it, so
    // both are refused.
    field->InsertText("5-");
    EXPECT_EQ(field->GetText(), "-123");
    field->SetText("4x2");
    EXPECT_EQ(field->GetText(), "42");
}

TEST_F(InputFields, APressFocusesItAndAPressElsewhereOrSubmitEndsTheEdit) {
    InputField* field = MakeField({.text = "Ana"});
    int clicks = 0;
    MakeButton("ok", canvas_, {{500, 0}, {600, 80}}, &clicks);
    Tap(1, {200, 40});
    EXPECT_TRUE(field->IsFocused());
    EXPECT_EQ(Events().Focused(), field);
    EXPECT_EQ(field->CaretPosition(), 3);
    // One press does two things: it ends the edit and still clicks the button. The end is reported
    // even though the text did not change.
    Tap(1, {550, 40});
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(ends_, (std::vector<std::string>{"Ana"}));
    Tap(1, {200, 40});
    field->InsertText("s");
    field->Submit();
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ends_, (std::vector<std::string>{"Ana", "Anas"}));
    // Switching the field off ends its edit too.
    Tap(1, {200, 40});
    field->GetGameObject().SetActive(false);
    EXPECT_EQ(ends_.size(), 3u);
    EXPECT_EQ(Events().Focused(), nullptr);
}

}  // namespace
}  // namespace engine::testing
