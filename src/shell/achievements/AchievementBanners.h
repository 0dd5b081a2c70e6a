#pragma once

namespace shell {

class AchievUnlock;

// The banners of the 42 achievements on a canvas of their own above every scene, under the
// service's persistent object: a card at the top of the screen with the achievement's title and
// what it asked for, in the stored language, sliding in and out. Fills the service's fields.
void BuildAchievementBanners(AchievUnlock& service);

}  // namespace shell
