/*
 * Dispatches each SDL event to the keyboard seats, gamepads, pointers, focused input field or menu
 * navigator. Handle runs once per event and only sets flags in WindowRequests, leaving the caller
 * to act on them. EndOfEvents belongs after the pump, when it compares the field focus with the
 * last known state. Keys pass through a fixed order in Key, where an earlier taker can keep them
 * from the later ones.
 */
#include "engine/sdl/SdlInput.h"

#include "engine/ui/EventSystem.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void SdlInput::Handle(const SDL_Event& event, WindowRequests& requests) {
    switch (event.type) {
        case SDL_QUIT:
            requests.quit = true;
            break;
        case SDL_WINDOWEVENT:
            // Other window events, such as a resize, are not handled here; the size comes in
            // through SetWindowSize.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                LoseFocus();
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            Key(event.key, requests);
            break;
        case SDL_TEXTINPUT:
            // Text that arrives with no field focused is dropped.
            if (InputField* field = EventSystem::Current().Focused()) {
                field->InsertText(event.text.text);
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches also arrive as mouse events; the finger events carry them.
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
                const glm::vec2 at(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
                event.type == SDL_MOUSEBUTTONDOWN ? pointers_.MouseDown(at) : pointers_.MouseUp(at);
            }
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID) {
                pointers_.MouseMove({static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)});
            }
            break;
        case SDL_MOUSEWHEEL:
            if (event.wheel.which != SDL_TOUCH_MOUSEID) {
                // A flipped wheel reports its steps with reversed sign, so they are turned back
                // before the router sees them.
                const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                pointers_.Wheel(glm::vec2(event.wheel.preciseX, event.wheel.preciseY) * flip);
            }
            break;
        case SDL_FINGERDOWN:
            pointers_.FingerDown(event.tfinger.touchId, event.tfinger.fingerId,
                                 {event.tfinger.x, event.tfinger.y});
            break;
        case SDL_FINGERMOTION:
            pointers_.FingerMove(event.tfinger.touchId, event.tfinger.fingerId,
                                 {event.tfinger.x, event.tfinger.y});
            break;
        case SDL_FINGERUP:
            pointers_.FingerUp(event.tfinger.touchId, event.tfinger.fingerId,
                               {event.tfinger.x, event.tfinger.y});
            break;
        case SDL_CONTROLLERDEVICEADDED:
            gamepads_.Added(event.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            gamepads_.Removed(event.cdevice.which);
            // The menu keys keep state per pad for the axis events, so a removed pad is dropped
            // there as well as in the seats.
            menuKeys_.Forget(event.cdevice.which);
            break;
        case SDL_CONTROLLERAXISMOTION:
            // A stick movement can do both: press a menu direction and, below, move the pad's
            // seat.
            if (const auto nav =
                    menuKeys_.OfPadAxis(event.caxis.which, event.caxis.axis, event.caxis.value)) {
                UiSystem::Get().Focus().Press(*nav);
            }
            gamepads_.Axis(event.caxis.which, event.caxis.axis, event.caxis.value);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            // Only the press navigates, while the seat needs the release too.
            if (event.type == SDL_CONTROLLERBUTTONDOWN) {
                if (const auto nav = MenuKeys::OfPadButton(event.cbutton.button)) {
                    UiSystem::Get().Focus().Press(*nav);
                }
            }
            gamepads_.Button(event.cbutton.which, event.cbutton.button,
                             event.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        default:
            break;
    }
}

// The order is window keys, field editing, menu navigation, then seats. Window keys come first so
// that Alt+Enter toggles fullscreen instead of submitting the focused field.
void SdlInput::Key(const SDL_KeyboardEvent& key, WindowRequests& requests) {
    const bool down = key.type == SDL_KEYDOWN;
    const SDL_Scancode code = key.keysym.scancode;
    // Auto-repeat is left out so that holding F11 or F3 does not toggle again and again.
    if (down && key.repeat == 0) {
        const bool alt = (key.keysym.mod & KMOD_ALT) != 0;
        if (code == SDL_SCANCODE_F11 ||
            (alt && (code == SDL_SCANCODE_RETURN || code == SDL_SCANCODE_KP_ENTER))) {
            requests.toggleFullscreen = true;
            return;
        }
        if (code == SDL_SCANCODE_F3) {
            requests.toggleOverlay = true;
            return;
        }
    }
    if (down && EditKey(key)) {
        return;
    }
    // Releases stop here too, so a seat key held before the field took the focus never reports its
    // release. EndOfEvents makes up for that by releasing all keys.
    if (EventSystem::Current().Focused() != nullptr) {
        return;  // typing a name moves no seat
    }
    if (const auto nav = MenuKeys::OfKey(key)) {
        UiSystem::Get().Focus().Press(*nav);
        // These three are used up by the menu; other navigation keys go on and may also drive a
        // seat.
        if (*nav == NavKey::Back || *nav == NavKey::Next || *nav == NavKey::Previous) {
            return;
        }
    }
    // Repeats have moved the menu focus above, but a seat only takes real presses and releases.
    if (key.repeat != 0) {
        return;
    }
    const int seat = keyboard_.Key(code, down);
    // A negative result means there is no seat to apply.
    if (seat >= 0) {
        keyboard_.Apply(seat);
    }
}

// Returns whether the field used the key. Unlisted keys return false, and Key then stops them
// because the field is still focused.
bool SdlInput::EditKey(const SDL_KeyboardEvent& key) {
    InputField* field = EventSystem::Current().Focused();
    if (field == nullptr) {
        return false;
    }
    switch (key.keysym.scancode) {
        case SDL_SCANCODE_BACKSPACE:
            field->Backspace();
            return true;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
            // Submitting happens once per press, but a repeat still counts as used; Backspace and
            // the arrows act on repeats.
            if (key.repeat == 0) {
                field->Submit();
            }
            return true;
        case SDL_SCANCODE_LEFT:
            field->MoveCaret(-1);
            return true;
        case SDL_SCANCODE_RIGHT:
            field->MoveCaret(1);
            return true;
        case SDL_SCANCODE_ESCAPE:
            if (key.repeat == 0) {
                field->Unfocus();
            }
            return true;
        default:
            return false;
    }
}

void SdlInput::EndOfEvents() {
    const bool typing = EventSystem::Current().Focused() != nullptr;
    // Only a change counts, so SDL's text input is started or stopped once per switch, and focus
    // that moves from one field to another within a pump changes nothing.
    if (typing == typing_) {
        return;
    }
    typing_ = typing;
    if (typing) {
        // Keys held when the field took the focus would otherwise stay held.
        keyboard_.ReleaseAll();
        keyboard_.ApplyAll();
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

// Seat keys are released and applied at once, and every pointer is cancelled; the gamepads are
// left as they are.
void SdlInput::LoseFocus() {
    keyboard_.ReleaseAll();
    keyboard_.ApplyAll();
    pointers_.CancelAll();
}

}  // namespace engine
