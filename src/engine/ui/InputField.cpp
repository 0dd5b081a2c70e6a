/*
 * Edits one line of text and keeps its caret, filter and display in step. Whole texts come in
 * through Assign and typed ones through InsertText; both check the UTF-8, filter through Accepted
 * and finish in Replace, which stores the text, updates the display and then tells the listeners.
 * Backspace goes straight to Replace. The focus itself is held by the event system, so the field
 * asks there whether it has it.
 */
#include "engine/ui/InputField.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Listeners.h"
#include "engine/platform/Log.h"
#include "engine/render/Utf8.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

int Count(std::string_view text) {
    return static_cast<int>(Utf8::CodePointCount(text));
}

}  // namespace

InputField::InputField(InputFieldDef def)
    : Selectable(def.interactable, def.colors),
      contentType_(def.contentType),
      textComponent_(def.textComponent),
      placeholder_(def.placeholder) {
    // The limit has to be in place before the text is set, so that the initial text is cut to it.
    SetCharacterLimit(def.characterLimit);
    SetTextWithoutNotify(def.text);
}

void InputField::Awake() {
    ShowText();
}

void InputField::OnDisable() {
    // Comes before the base class's work so that a disabled field does not keep the focus.
    Unfocus();
    Selectable::OnDisable();
}

void InputField::SetCharacterLimit(int limit) {
    if (limit < 0) {
        Log::Error("input field limit " + std::to_string(limit) + " is below 0; no limit used");
        limit = 0;
    }
    limit_ = limit;
    // Passing the current text through again applies the new limit. The caret moves to the end,
    // and listeners are not told even if text was cut.
    SetTextWithoutNotify(text_);
}

void InputField::SetContentType(InputContentType type) {
    contentType_ = type;
    // Filters what is already there: "a1-2" becomes "12" on a switch to integers, again without
    // telling listeners.
    SetTextWithoutNotify(text_);
}

void InputField::SetTextComponent(Text* text) {
    textComponent_ = text;
    ShowText();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
    placeholder_ = placeholder;
    ShowText();
}

bool InputField::SetText(std::string_view text) {
    return Assign(text, true);
}

bool InputField::SetTextWithoutNotify(std::string_view text) {
    return Assign(text, false);
}

bool InputField::Assign(std::string_view text, bool notify) {
    if (!Utf8::IsValid(text)) {
        Log::Error("input field \"" + Name() + "\": text is not valid UTF-8; refused");
        return false;
    }
    // A whole text is treated as if typed into an empty field, so both routes obey the same rules.
    const std::string accepted = Accepted(text, std::string(), 0);
    Replace(accepted, Count(accepted), notify);
    return true;
}

std::string InputField::Accepted(std::string_view typed, const std::string& current, size_t at) const {
    std::string taken;
    // A text already at or over the limit leaves no room. Code points that are filtered out do not
    // use any up.
    int room = limit_ > 0 ? std::max(0, limit_ - Count(current)) : INT32_MAX;
    bool minusInFront = !current.empty() && current.front() == '-';
    size_t offset = 0;
    while (offset < typed.size() && room > 0) {
        const size_t start = offset;
        const char32_t c = Utf8::Next(typed, offset);
        // A byte offset in the resulting text, compared only with 0. Typing "-12" into an empty
        // field puts the minus at 0 and the digits at 1 and 2, so all three are kept.
        const size_t position = at + taken.size();
        bool keep = c >= 0x20 && c != 0x7F;  // one line: no control characters
        if (contentType_ == InputContentType::IntegerNumber) {
            // With "-5" in the field, a 3 typed at the front is refused; with "5" there, a minus
            // is taken.
            const bool digit = c >= U'0' && c <= U'9';
            // Nothing goes in front of a minus sign, and a minus sign only goes in front.
            keep =
                (digit && !(position == 0 && minusInFront)) || (c == U'-' && position == 0 && !minusInFront);
            minusInFront = minusInFront || (keep && c == U'-');
        }
        if (keep) {
            taken.append(typed.substr(start, offset - start));
            --room;
        }
    }
    return taken;
}

bool InputField::Replace(std::string text, int caret, bool notify) {
    // Has to be compared before the move below overwrites the old text.
    const bool changed = text != text_;
    text_ = std::move(text);
    caret_ = std::clamp(caret, 0, Count(text_));
    ShowText();
    // Listeners come last, when the text, caret and display already agree.
    if (changed && notify) {
        Notify(onValueChanged, text_);
    }
    return changed;
}

bool InputField::InsertText(std::string_view utf8) {
    if (!Utf8::IsValid(utf8)) {
        Log::Error("input field \"" + Name() + "\": typed text is not valid UTF-8; refused");
        return false;
    }
    if (!IsInteractable()) {
        return false;
    }
    const size_t at = Utf8::ByteOffset(text_, static_cast<size_t>(caret_));
    const std::string accepted = Accepted(utf8, text_, at);
    if (accepted.empty()) {
        return false;
    }
    std::string text = text_;
    text.insert(at, accepted);
    // The caret advances by what was accepted, not by what was typed: "12a" in an integer field
    // moves it by 2.
    return Replace(std::move(text), caret_ + Count(accepted), true);
}

bool InputField::Backspace() {
    if (!IsInteractable() || caret_ == 0) {
        return false;
    }
    const size_t end = Utf8::ByteOffset(text_, static_cast<size_t>(caret_));
    // Steps back one whole code point, so a character of several bytes is never left half erased.
    const size_t begin = Utf8::PreviousOffset(text_, end);
    std::string text = text_;
    text.erase(begin, end - begin);
    return Replace(std::move(text), caret_ - 1, true);
}

// Dropping the focus already ends the edit, so EndEdit is called directly only for an unfocused
// field; doing both would tell listeners twice.
void InputField::Submit() {
    if (IsFocused()) {
        UiSystem::Get().Events().SetFocus(nullptr);
    } else {
        EndEdit();
    }
}

void InputField::EndEdit() {
    Notify(onEndEdit, text_);
}

bool InputField::IsFocused() const {
    return UiSystem::Get().Events().Focused() == this;
}

void InputField::Focus() {
    if (IsInteractable()) {
        UiSystem::Get().Events().SetFocus(this);
        // Editing starts with the caret behind the last character.
        caret_ = Count(text_);
    }
}

void InputField::Unfocus() {
    if (IsFocused()) {
        UiSystem::Get().Events().SetFocus(nullptr);
    }
}

void InputField::SetCaretPosition(int position) {
    caret_ = std::clamp(position, 0, Count(text_));
}

// The text and the placeholder are both optional, and each is updated without the other.
void InputField::ShowText() {
    if (Text* text = textComponent_.Get()) {
        // What was typed shows as typed: a name with "<color=...>" in it is not coloured.
        if (text->Style().richText) {
            TextStyle plain = text->Style();
            plain.richText = false;
            text->SetStyle(plain);
        }
        text->SetText(text_);
    }
    if (Graphic* placeholder = placeholder_.Get()) {
        placeholder->SetEnabled(text_.empty());
    }
}

}  // namespace engine
