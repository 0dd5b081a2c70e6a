#pragma once

#include <array>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/render/SpriteRenderer.h"

namespace shell {
class AlarmAchieve;
}

namespace minigames {

// A car parked by the court: balls that hit it count, and after a few hits its alarm goes off
// (2-4 hits for the first, 4-9 for each next), which counts towards achievement 14.
class CarAlarmScript : public engine::Component {
public:
    engine::Ref<shell::AlarmAchieve> AlarmAchieve;
    int RandomSound = 0;
    std::vector<engine::AudioClipPtr> AlarmSound;
    engine::Ref<engine::Animation> Anim;
    engine::Ref<engine::AudioSource> Source;
    int AlarmPoints = 0;
    int NeedPoints = 0;

    void Start() override;
    void AddPoints();
    void ActivateAlarm();
};

// Gives a parked car a random paint from the palette's first 22 colours.
class CarRandomColor : public engine::Component {
public:
    static const std::array<engine::Color, 22> kPaints;

    int ColorCount = 0;
    engine::Ref<engine::SpriteRenderer> SR;
    engine::Color NewColor = engine::Color::White();
    float AlphaCount = 255.0f;

    void Start() override;
    void GetColor();
};

}  // namespace minigames
