/*
 * Switches off rich text on a label, keeping its other style settings.
 */
#include "shell/ui/PlainText.h"

#include "engine/ui/Text.h"

namespace shell::ui {

void MakePlain(engine::Text* text) {
    engine::TextStyle style = text->Style();
    style.richText = false;
    text->SetStyle(style);
}

}  // namespace shell::ui
