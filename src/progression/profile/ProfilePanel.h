#pragma once

namespace engine {
class GameObject;
}

namespace progression {

class LevelController;
class ProfileScript;

struct ProfileScreens {
    LevelController* level = nullptr;
    ProfileScript* profile = nullptr;
};

// The level badge (the button "LevelBadge" in the bottom left corner), the profile panel it opens
// and the level-up panel, on the given canvas of the menu.
ProfileScreens BuildProfileScreens(engine::GameObject* canvas);

// The rank title of a level: one title for every five levels, and one for level 50.
int RankOfLevel(int level);
inline constexpr int kRankCount = 11;

}  // namespace progression
