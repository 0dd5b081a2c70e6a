/*
 * Assembles the parts that round scenes share around one controller, which collects references to
 * the sounds, music, figures, end panels and hook made here. The camera comes first because the
 * controller sits on it, and SetUpRound then adds the pools to that same object. A scene fills in
 * its pools, walls and seat figures, and FinishRoundScene builds the screens whose canvas the end
 * panels need.
 */
#include "minigames/common/RoundScene.h"

#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Objects.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Canvas.h"
#include "progression/ads/ShowAds.h"
#include "progression/endpanel/EndPanel.h"
#include "progression/endpanel/GameEndButtons.h"
#include "shell/pools/ObjectPoller.h"
#include "shell/round/RoundScreens.h"
#include "shell/seats/Seats.h"

namespace minigames {

using engine::GameObject;

GameObject* MakeRoundCamera(const RoundSceneDef& def) {
    GameObject* camera = GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->GetTransform().SetPosition(def.cameraPosition);
    camera->AddComponent<engine::Camera>(def.camera);
    camera->AddComponent<engine::AudioSource>();
    return camera;
}

// The controller must already be attached to an object, since the pools are added beside it. An
// empty music name creates no music object and leaves BGMusic as it was.
shell::ObjectPoller* SetUpRound(shell::RoundController& controller, const RoundSceneDef& def) {
    controller.SoundGo = engine::AudioClips::Get("go");
    controller.WinSound = engine::AudioClips::Get("fanfare");
    controller.ButtonSound = engine::AudioClips::Get("click");
    if (!def.music.empty()) {
        GameObject* music = GameObject::Create("BGMusic");
        music->AddComponent<engine::AudioSource>(
            engine::AudioSourceDef{.clip = engine::AudioClips::Get(def.music),
                                   .volume = def.musicVolume,
                                   .loop = true,
                                   .playOnAwake = true,
                                   .group = engine::AudioGroup::Music});
        controller.BGMusic = music;
    }
    return controller.GetGameObject().AddComponent<shell::ObjectPoller>();
}

// The HUD leaves only half minus the band visible on each side of the centre, so the view grows by
// half / (half - band). If half were 500 and the band 100, an arena half height of 4 would need a
// camera half height of 5. The band must stay smaller than half, or the result is infinite or
// negative.
float HalfHeightClearOfHud(float arenaHalfHeight) {
    const float half = engine::Canvas::kReferenceSize.y * 0.5f;
    return arenaHalfHeight * half / (half - shell::kHudBandHeight);
}

GameObject* MakeArenaWalls(const std::string& name, const std::string& tag, glm::vec2 halfSize) {
    GameObject* walls = GameObject::Create(name);
    if (!tag.empty()) {
        walls->SetTag(tag);
    }
    walls->AddComponent<engine::Rigidbody2D>(engine::Rigidbody2DDef{.type = engine::BodyType::Static});
    // Four corners are enough: the loop flag joins the last to the first and so closes the left
    // side.
    walls->AddComponent<engine::EdgeCollider2D>(engine::EdgeColliderDef{.points = {{-halfSize.x, -halfSize.y},
                                                                                   {halfSize.x, -halfSize.y},
                                                                                   {halfSize.x, halfSize.y},
                                                                                   {-halfSize.x, halfSize.y}},
                                                                        .loop = true});
    return walls;
}

GameObject* MakeThickArenaWalls(const std::string& name, const std::string& tag, glm::vec2 halfSize,
                                float thickness) {
    GameObject* walls = GameObject::Create(name);
    if (!tag.empty()) {
        walls->SetTag(tag);
    }
    walls->AddComponent<engine::Rigidbody2D>(engine::Rigidbody2DDef{.type = engine::BodyType::Static});
    // For a half size of 8 by 4.5 and a thickness of 1, reach is 9: floor and roof are 18 wide and
    // centred at y = -5 and 5, the sides are 9 high and centred at x = -8.5 and 8.5. The inner
    // faces therefore lie exactly on the rim.
    const float reach = halfSize.x + thickness;  // the floor and roof cover the corners
    const float middle = 0.5f * thickness;
    const engine::BoxColliderDef slabs[] = {
        {.size = {2.0f * reach, thickness}, .offset = {0.0f, -halfSize.y - middle}},
        {.size = {2.0f * reach, thickness}, .offset = {0.0f, halfSize.y + middle}},
        {.size = {thickness, 2.0f * halfSize.y}, .offset = {-halfSize.x - middle, 0.0f}},
        {.size = {thickness, 2.0f * halfSize.y}, .offset = {halfSize.x + middle, 0.0f}},
    };
    for (const engine::BoxColliderDef& slab : slabs) {
        walls->AddComponent<engine::BoxCollider2D>(slab);
    }
    return walls;
}

void AddPool(shell::ObjectPoller& pools, const std::string& tag, std::function<GameObject*()> build,
             int size) {
    // The tag serves both as the pool's key and as the template's name.
    pools.pools.push_back({tag, engine::Template{tag, std::move(build)}, size});
}

// The controller's options must be set before this call, because botsAreSeparateFigures decides
// here whether bot figures are built at all.
void AddSeatFigures(shell::RoundController& controller,
                    const std::function<GameObject*(int seat, bool bot)>& build) {
    for (int seat = 0; seat < shell::kSeats; ++seat) {
        GameObject* person = build(seat, false);
        person->SetActive(false);
        controller.Player[static_cast<size_t>(seat)] = person;
        // Seat 0 gets no separate bot, so the bot array is shifted by one: seat 1 fills
        // AiPlayer[0] and seat 3 fills AiPlayer[2].
        if (controller.options.botsAreSeparateFigures && seat > 0) {
            GameObject* bot = build(seat, true);
            bot->SetActive(false);
            controller.AiPlayer[static_cast<size_t>(seat - 1)] = bot;
        }
    }
}

shell::RoundScreens FinishRoundScene(shell::RoundController& controller, const shell::RoundScreensDef& def) {
    shell::RoundScreens screens = shell::BuildRoundScreens(controller, def);
    // The slot order carries meaning: index 0 holds the quick game panel and index 1 the
    // tournament panel.
    controller.EndGame[0] =
        &progression::BuildEndPanel(screens.canvas, progression::EndPanelMode::QuickGame)->GetGameObject();
    controller.EndGame[1] =
        &progression::BuildEndPanel(screens.canvas, progression::EndPanelMode::Tournament)->GetGameObject();
    GameObject* hook = GameObject::Create("ShowAds");
    hook->AddComponent<progression::ShowAds>();
    controller.SA = hook;
    return screens;
}

}  // namespace minigames
