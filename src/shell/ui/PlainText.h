#pragma once

namespace engine {
class Text;
}

namespace shell::ui {

// A text that shows what a player typed (a seat name) exactly as typed: colour tags in it are
// drawn as letters, never read.
void MakePlain(engine::Text* text);

}  // namespace shell::ui
