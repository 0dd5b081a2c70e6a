#pragma once

namespace shell {

// A figure whose health comes back when the knock-down brings it back from the cemetery (the
// board pawn). HitController asks the one on the figure's own object, so the shared knock-down
// needs to know nothing of the board.
class RespawnHealth {
public:
    virtual ~RespawnHealth() = default;

    virtual void RestoreHealth() = 0;
};

}  // namespace shell
