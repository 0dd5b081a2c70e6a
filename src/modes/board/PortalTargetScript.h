#pragma once

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/render/SpriteRenderer.h"

namespace modes {

class BoardPlayer;

// The teleport's marker: the seat's stick steers it, it turns green over another pawn, and a
// tap swaps the two pawns through a pair of portals, or only spends the other pawn's shield.
class PortalTargetScript : public engine::Component {
public:
    static constexpr float kToAnimation = 1.5f;
    static constexpr float kToSwap = 0.55f;
    static constexpr float kToClose = 1.0f;
    static constexpr float kToEnd = 1.5f;

    engine::ObjectRef Player;  // the pawn that used the bonus
    engine::ObjectRef Puck;    // the pawn under the marker
    float checkRadius = 0.8f;
    std::string HorizontalAxys;
    std::string VertivcalAxys;
    float MoveSpeed = 4.0f;
    float ClickTimer = 0.0f;
    bool IsCanMove = true;
    engine::Color GreenColor = engine::Color::FromBytes(90, 230, 110);
    engine::Color RedColor = engine::Color::FromBytes(240, 80, 70);
    engine::Ref<engine::SpriteRenderer> MySprite;
    engine::Template PortalPrefab;
    engine::Template HitEffect;
    engine::Ref<engine::AudioSource> Source;
    engine::AudioClipPtr StartSound;
    engine::AudioClipPtr MoveSound;
    engine::AudioClipPtr CloseSound;
    engine::AudioClipPtr NegativeSound;
    engine::AudioClipPtr RemoveKeys;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void TeleportAnimation();
    void TeleportThePlayers();
    void CloseTeleprt();
    void NextPlayer();

private:
    void FindPuck();
    void Tap();
    void Hide();
    void Play(const engine::AudioClipPtr& clip);
    BoardPlayer* User() const;
    BoardPlayer* Other() const;

    bool shrinking_ = false;
};

}  // namespace modes
