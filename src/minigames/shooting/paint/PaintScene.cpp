/*
 * Builds the paint round's scene: the range with its fence, targets and crates, a pool of balls
 * and a gun for each seat, and the link from each seat's button to its gun. The wiring comes last
 * because it reads the controller's Buttons and Player, so it has to follow the calls that are
 * handed the controller.
 */
#include "minigames/shooting/paint/PaintScene.h"

#include "engine/input/SeatButton.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/common/RoundScene.h"
#include "minigames/shooting/paint/PaintFigures.h"
#include "minigames/shooting/paint/PaintGameController.h"
#include "minigames/shooting/paint/PaintGamePlayer.h"
#include "shell/seats/Seats.h"
#include "shell/ui/UiKit.h"

namespace minigames {

namespace {

using engine::GameObject;

// Half the range's size in world units, shared by the fence, PaintGround and, for the height, the
// camera. Doubled they give 15.4 by 9.2, the size at which PaintRange is drawn, so a change here
// needs one there too.
constexpr float kHalfWidth = 7.7f;
constexpr float kHalfHeight = 4.6f;
constexpr float kFiringLine = -3.9f;
// One x for each seat, 3.6 apart and even about the middle.
constexpr float kGunX[shell::kSeats] = {-5.4f, -1.8f, 1.8f, 5.4f};

void BuildRange() {
    GameObject* ground = GameObject::Create("Ground");
    ground->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = "PaintRange", .sortingLayer = "Background"});
    // The fence round the range catches every ball that misses: it leaves its splash there.
    MakeArenaWalls("Fence", "Box", {kHalfWidth, kHalfHeight});
    // Big slow boards near the guns, smaller and quicker ones further back.
    MakePaintTarget(PaintTargetKind::Large, 0.3f, 4.6f, 7.0f, true);
    // The first number of each target, 0.3, 2.0 or 3.4, is also the height of a sand lane in the
    // PaintRange drawing; move the two together.
    MakePaintTarget(PaintTargetKind::Large, 0.3f, 4.6f, 7.0f, false);
    MakePaintTarget(PaintTargetKind::Medium, 2.0f, 5.6f, 5.2f, false);
    MakePaintTarget(PaintTargetKind::Medium, 2.0f, 2.6f, 3.6f, true);
    MakePaintTarget(PaintTargetKind::Small, 3.4f, 6.2f, 3.4f, true);
    for (glm::vec2 at : {glm::vec2{-3.6f, -1.5f}, glm::vec2{0.0f, -1.2f}, glm::vec2{3.6f, -1.5f}}) {
        MakePaintCrate(at);
    }
}

}  // namespace

// The lower left corner, then the upper right, with the origin in the middle.
WorldRect PaintGround() {
    return {-kHalfWidth, -kHalfHeight, kHalfWidth, kHalfHeight};
}

void BuildPaintScene() {
    auto scene = BeginRoundScene<PaintGameController>(
        {.cameraPosition = {0.0f, 0.0f, -10.0f},
         .camera = {.orthographicSize = HalfHeightClearOfHud(kHalfHeight),
                    .background = engine::Color::FromBytes(70, 112, 60)},
         .music = "music_funky"});
    PaintGameController& controller = *scene.controller;
    BuildRange();
    for (int seat = 0; seat < shell::kSeats; ++seat) {
        // The seat is captured by value, because the pool's maker must keep its own seat after the
        // loop has moved on.
        AddPool(
            *scene.pools, PaintPoolTag(seat), [seat] { return MakePaintBall(seat); }, kPaint.poolPerSeat);
    }
    AddSeatFigures(controller, [](int seat, bool) { return MakePaintGun(seat, {kGunX[seat], kFiringLine}); });
    FinishRoundScene(controller, {.titleKey = "PaintTitle", .hintKey = "PaintHint", .sticks = false});
    // A person's seat button fires that seat's gun.
    for (int seat = 0; seat < shell::kSeats; ++seat) {
        auto* button = controller.Buttons[seat].IsValid()
                           ? controller.Buttons[seat]->GetComponent<engine::SeatButton>()
                           : nullptr;
        auto* gun = controller.Player[seat].IsValid()
                        ? controller.Player[seat]->GetComponent<PaintGamePlayer>()
                        : nullptr;
        // A seat that lacks either part is passed over. Bots need no test here, since
        // PlayerButtonDown itself ignores a bot's gun.
        if (button != nullptr && gun != nullptr) {
            button->onPress.push_back(shell::ui::Call(gun, &PaintGamePlayer::PlayerButtonDown));
        }
    }
}

}  // namespace minigames
