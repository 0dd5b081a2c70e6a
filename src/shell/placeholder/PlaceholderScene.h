#pragma once

namespace engine {
struct SceneEntry;
}

namespace shell {

// A scene that is not built yet: its name, a "coming soon" card, the seats that would play it
// (by the stored seat count, bots and colours) and the way back to the menu; in a tournament it
// also goes on to the standings with no points for anyone (TournamentHandOn).
void BuildPlaceholderScene(const engine::SceneEntry& entry);

}  // namespace shell
