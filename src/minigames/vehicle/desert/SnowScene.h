#pragma once

namespace minigames {

// The scene "SnowGame": stones roll across the snow field, and every player who is out launches
// stones of their own.
void BuildSnowScene();

}  // namespace minigames
