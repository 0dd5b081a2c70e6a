#pragma once

namespace minigames {

// The scene "SeaBattle2": the walled bay, four seat ships and their bots, the shore cannons, a
// shark and a passing ship, and the round's displays with the ending panel.
void BuildSeaBattle2Scene();

}  // namespace minigames
