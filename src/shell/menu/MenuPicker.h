#pragma once

namespace shell {

// A mode's picker on one of the menu's screens (the big tournament's games). The menu asks the
// one on a screen to drop its picks when the player backs out of it, so the next visit starts
// from the first game; the picker itself belongs to its mode.
class MenuPicker {
public:
    virtual ~MenuPicker() = default;

    virtual void DropPicks() = 0;
};

}  // namespace shell
