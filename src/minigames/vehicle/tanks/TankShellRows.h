#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "shell/seats/Seats.h"

namespace minigames {

// The shells each seat has left, shown as a row of five icons by its corner; the tanks count
// their shots and reloads here.
class TankShellRows : public engine::Component {
public:
    static constexpr int kIcons = 5;
    std::array<int, shell::kSeats> BulletNum{5, 5, 5, 5};
    std::array<std::array<engine::ObjectRef, kIcons>, shell::kSeats> Icons;

    static engine::Ref<TankShellRows> Instance;

    void Awake() override;
    void Update() override;
    // A shot (-1) or a reload (+1) of the seat.
    static void Change(int seat, int amount);

private:
    std::array<int, shell::kSeats> shown_{-1, -1, -1, -1};  // the counts the icons show
};

}  // namespace minigames
