#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Color.h"

namespace shell::ui {

// A crisp border of four bars around its parent's rect, `thickness` canvas units wide, drawn
// over the parent's contents: the chosen item, the selected seat, an unfolded card.
engine::GameObject* MakeFrame(engine::GameObject* parent, std::string name, engine::Color color,
                              float thickness, float inset = 0.0f);

}  // namespace shell::ui
