/*
 * Builds one bar per seat as a dark backing with a green fill parented to it. The controller
 * receives the backings, so switching one on or off takes its fill along, while the caller
 * receives the fills to scale.
 */
#include "minigames/common/SeatHealthBars.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "shell/round/RoundController.h"
#include "shell/round/RoundScreens.h"
#include "shell/ui/UiKit.h"

namespace minigames {

std::array<engine::ObjectRef, shell::kSeats> BuildSeatHealthBars(shell::RoundController& controller,
                                                                 engine::GameObject* canvas) {
    std::array<engine::ObjectRef, shell::kSeats> fills;
    for (int seat = 0; seat < shell::kSeats; ++seat) {
        // In the seat's band, just inside its pill.
        engine::Image* back = shell::ui::MakeImage(
            canvas, "HealthLine" + std::string(shell::kSeatColours[seat]),
            shell::SeatCornerBox(seat, 336, {176, 26}), engine::Color::FromBytes(40, 30, 50, 200));
        // The 168 by 18 fill sits 4 units in from the left of the 176 by 26 backing, leaving a
        // border of 4 all round.
        engine::RectTransformDef fillRect = shell::ui::At({0.0f, 0.5f}, {4.0f, 0.0f}, {168, 18});
        // Scaling works about the pivot, so at half scale the fill is 84 wide and its left edge
        // stays put.
        fillRect.pivot = {0.0f, 0.5f};
        engine::Image* fill = shell::ui::MakeImage(&back->GetGameObject(), "Fill", fillRect,
                                                   engine::Color::FromBytes(90, 220, 100));
        fill->SetRaycastTarget(false);
        back->SetRaycastTarget(false);
        back->GetGameObject().SetActive(false);
        controller.SeatDisplays[static_cast<size_t>(seat)] = &back->GetGameObject();
        fills[static_cast<size_t>(seat)] = &fill->GetGameObject();
    }
    return fills;
}

}  // namespace minigames
