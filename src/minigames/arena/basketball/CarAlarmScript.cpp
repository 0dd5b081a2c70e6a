/*
 * Counts hits on a parked car and sets off its alarm when a randomly drawn number is reached, then
 * starts counting again towards a number from a higher range. A second component paints the car
 * once at its start. The integer Random::Range leaves out its upper bound, so the bounds here are
 * written one higher.
 */
#include "minigames/arena/basketball/CarAlarmScript.h"

#include "engine/core/Services.h"
#include "minigames/arena/basketball/BasketballTuning.h"
#include "shell/achievements/AlarmAchieve.h"

namespace minigames {

void CarAlarmScript::Start() {
    // One sound is drawn at the start and kept for every alarm. With no sounds the index is 0, and
    // ActivateAlarm tests for an empty list before using it.
    RandomSound = AlarmSound.empty() ? 0 : engine::Random::Range(0, static_cast<int>(AlarmSound.size()));
    // Range(2, 5) yields 2, 3 or 4.
    NeedPoints = engine::Random::Range(kBasketball.firstAlarmMin, kBasketball.firstAlarmMax + 1);
}

void CarAlarmScript::AddPoints() {
    AlarmPoints += 1;
    if (AlarmPoints < NeedPoints) {
        return;
    }
    // The earlier alarm is silenced first, so that two do not sound over each other.
    if (Source.IsValid()) {
        Source->Stop();
    }
    ActivateAlarm();
    AlarmPoints = 0;
    NeedPoints = engine::Random::Range(kBasketball.nextAlarmMin, kBasketball.nextAlarmMax + 1);
}

void CarAlarmScript::ActivateAlarm() {
    if (AlarmAchieve.IsValid()) {
        AlarmAchieve->AlarmCount += 1;
        AlarmAchieve->Updatealarm();
    }
    if (Anim.IsValid()) {
        Anim->Restart("CarAlarmAnimation");
    }
    if (Source.IsValid() && !AlarmSound.empty() && AlarmSound[static_cast<size_t>(RandomSound)]) {
        Source->PlayOneShot(AlarmSound[static_cast<size_t>(RandomSound)], 0.6f);
    }
}

// The same colours as the first 22 of the seat palette.
const std::array<engine::Color, 22> CarRandomColor::kPaints = {
    engine::Color::FromBytes(255, 10, 1),    engine::Color::FromBytes(1, 189, 255),
    engine::Color::FromBytes(48, 236, 0),    engine::Color::FromBytes(255, 208, 1),
    engine::Color::FromBytes(251, 127, 0),   engine::Color::FromBytes(251, 0, 112),
    engine::Color::FromBytes(201, 0, 251),   engine::Color::FromBytes(0, 251, 251),
    engine::Color::FromBytes(201, 255, 0),   engine::Color::FromBytes(175, 60, 45),
    engine::Color::FromBytes(120, 130, 150), engine::Color::FromBytes(223, 235, 255),
    engine::Color::FromBytes(0, 215, 155),   engine::Color::FromBytes(255, 120, 230),
    engine::Color::FromBytes(200, 135, 255), engine::Color::FromBytes(255, 185, 135),
    engine::Color::FromBytes(165, 0, 255),   engine::Color::FromBytes(190, 130, 70),
    engine::Color::FromBytes(0, 160, 65),    engine::Color::FromBytes(0, 90, 245),
    engine::Color::FromBytes(195, 170, 0),   engine::Color::FromBytes(80, 0, 170)};

void CarRandomColor::Start() {
    // Draws 1 to 22, one above the paint's index. For a value outside that range GetColor uses
    // NewColor.
    ColorCount = engine::Random::Range(1, 23);
    GetColor();
}

void CarRandomColor::GetColor() {
    if (!SR.IsValid()) {
        return;
    }
    const engine::Color paint =
        ColorCount >= 1 && ColorCount <= 22 ? kPaints[static_cast<size_t>(ColorCount - 1)] : NewColor;
    // AlphaCount is on a scale of 0 to 255, so the default 255 becomes 1, an opaque car.
    SR->SetColor(paint.WithAlpha(AlphaCount / 255.0f));
}

}  // namespace minigames
