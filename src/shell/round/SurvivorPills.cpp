/*
 * Shows which seats have dropped out of a survivor round. BuildSurvivorPills makes a hidden pill
 * with a face and a cross for each seat and hands the pill to the round. Update then derives the
 * cross and the dimming afresh from the round's list of names, so the component stores no state of
 * its own about who is out.
 */
#include "shell/round/SurvivorPills.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "shell/round/LastSurvivorRound.h"
#include "shell/round/RoundScreens.h"
#include "shell/seats/PlayerColorCheck.h"
#include "shell/ui/UiKit.h"

namespace shell {

using ui::Palette;

void SurvivorPills::Update() {
    if (!Round.IsValid()) {
        return;
    }
    for (int seat = 0; seat < kSeats; ++seat) {
        const std::string_view name = kSeatFigureNames[seat];
        // A seat counts as out when its figure's name is in the round's list, so the names there
        // have to match kSeatFigureNames exactly.
        const bool out = std::find(Round->Names.begin(), Round->Names.end(), name) != Round->Names.end();
        engine::SetActive(Crosses[seat], out);
        if (engine::Image* pill = Pills[seat].Get()) {
            // The seat colour is put back on the pill elsewhere; only its see-through is ours.
            const engine::Color colour = pill->GetColor();
            const float alpha = out ? 0.45f : 1.0f;
            // Writing only on a difference spares the idle frames, and still dims the pill again
            // after something else has set a full-alpha colour.
            if (colour.a != alpha) {
                pill->SetColor(colour.WithAlpha(alpha));
            }
        }
    }
}

SurvivorPills* BuildSurvivorPills(engine::GameObject* canvas, LastSurvivorRound& round) {
    auto* pills = canvas->AddComponent<SurvivorPills>();
    pills->Round = &round;
    for (int seat = 0; seat < kSeats; ++seat) {
        // The offset runs to the box's centre, so a pill 180 wide at 140 covers 50 to 230 units
        // from the side.
        engine::Image* pill = ui::MakeImage(canvas, "Seat" + std::string(kSeatColours[seat]),
                                            SeatCornerBox(seat, 140, {180, 88}), Palette::White);
        auto* colour = pill->GetGameObject().AddComponent<PlayerColorCheck>();
        colour->IsUI = true;
        colour->Img = {pill};
        colour->PlayerKey = SeatKey("Color", seat);
        colour->BlackColorCheck = true;
        ui::MakeImage(&pill->GetGameObject(), "Face", ui::Centered({0, 0}, {80, 80}), Palette::White,
                      "SeatFigure")
            ->SetRaycastTarget(false);
        // Listed after the face so that it lies on top of it.
        engine::Image* cross = ui::MakeImage(&pill->GetGameObject(), "Out", ui::Centered({0, 0}, {86, 86}),
                                             Palette::Danger, "Cross");
        cross->SetRaycastTarget(false);
        cross->GetGameObject().SetActive(false);
        pills->Pills[seat] = pill;
        pills->Crosses[seat] = &cross->GetGameObject();
        pill->GetGameObject().SetActive(false);
        // The round gets the pill's object rather than its image, so switching it takes the face
        // and cross along.
        round.UIelements[seat] = &pill->GetGameObject();
    }
    return pills;
}

}  // namespace shell
