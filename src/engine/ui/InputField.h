#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Graphic;
class Text;

enum class InputContentType {
    Standard,
    IntegerNumber  // digits, and a minus sign in front
};

struct InputFieldDef {
    std::string text{};
    int characterLimit = 0;  // code points; 0: no limit
    InputContentType contentType = InputContentType::Standard;
    bool interactable = true;
    ColorBlock colors{};
    Ref<Text> textComponent{};   // shows the text
    Ref<Graphic> placeholder{};  // shown while the text is empty
};

// A one-line text entry. The backend sends typed text to the focused field through InsertText,
// Backspace and Submit; text from outside that is not well-formed UTF-8 is refused and logged.
// Lengths and the caret count code points, never bytes.
class InputField : public Selectable {
public:
    explicit InputField(InputFieldDef def = {});

    std::vector<std::function<void(const std::string&)>> onValueChanged{};
    std::vector<std::function<void(const std::string&)>> onEndEdit{};

    const std::string& GetText() const { return text_; }
    // Cut to the limit and filtered by the content type; returns false for refused text.
    bool SetText(std::string_view text);
    bool SetTextWithoutNotify(std::string_view text);
    int CharacterLimit() const { return limit_; }
    void SetCharacterLimit(int limit);
    InputContentType ContentType() const { return contentType_; }
    void SetContentType(InputContentType type);
    void SetTextComponent(Text* text);
    void SetPlaceholder(Graphic* placeholder);

    // Typing, at the caret. Each returns whether the text changed.
    bool InsertText(std::string_view utf8);
    bool Backspace();
    // Ends the edit: tells onEndEdit and gives up the focus.
    void Submit();

    bool IsFocused() const;
    void Focus();
    // Gives up the focus; tells onEndEdit if it had it.
    void Unfocus();
    int CaretPosition() const { return caret_; }
    void SetCaretPosition(int position);
    void MoveCaret(int delta) { SetCaretPosition(caret_ + delta); }

    void Awake() override;
    void OnDisable() override;

private:
    friend class EventSystem;
    bool Replace(std::string text, int caret, bool notify);
    bool Assign(std::string_view text, bool notify);
    // What of `typed` the field takes when it goes in at byte `at` of `current`.
    std::string Accepted(std::string_view typed, const std::string& current, size_t at) const;
    void EndEdit();
    void ShowText();

    std::string text_;
    int limit_ = 0;
    InputContentType contentType_;
    Ref<Text> textComponent_;
    Ref<Graphic> placeholder_;
    int caret_ = 0;
};

}  // namespace engine
