#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "shell/menu/MenuScene.h"

namespace shell {

class MenuController;
struct MenuGame;

// Puts the menu scene together. Every screen is a group filling the canvas, placed at its own
// cell of a grid (its transform position, which the background follows); exactly one is shown.
class MenuSceneBuilder {
public:
    MenuSceneBuilder(const MenuModePanels& panels, const MenuProgressionPanels& progression)
        : panels_(panels), progression_(progression) {}

    void Build();

    // A card button: a rounded face with a drawn picture, a title and an optional second line.
    static engine::Button* CardButton(engine::GameObject* parent, std::string name,
                                      const engine::RectTransformDef& rect, engine::Color color,
                                      std::string_view icon, std::string_view titleKey,
                                      std::function<void()> onClick, std::string_view infoKey = "");
    // A game tile: its picture above its title, on a light card.
    static engine::Button* GameTile(engine::GameObject* parent, std::string name,
                                    const engine::RectTransformDef& rect, const MenuGame& game,
                                    std::function<void()> onClick);
    // A game's picture ("Icon") on a soft well that lets white parts show on a light card.
    static engine::Image* GamePicture(engine::GameObject* parent, const engine::RectTransformDef& rect,
                                      std::string sprite);
    static void Title(engine::GameObject* screen, std::string_view key);
    // A vertically scrolling grid of 300 x 220 tiles; returns the content to put them in, and the
    // tile rects come from TileRect.
    static engine::GameObject* TileScroll(engine::GameObject* screen, std::string name,
                                          const engine::RectTransformDef& rect, int tileCount);
    static engine::RectTransformDef TileRect(int index);

private:
    engine::GameObject* Screen(std::string name, glm::ivec2 cell);
    void BackButton(engine::GameObject* screen, std::string name, std::function<void()> onClick);
    void BuildBackground();
    void BuildMainScreen();
    void BuildDecorations(engine::GameObject* screen);
    void BuildGameList();
    void BuildTutorial(engine::GameObject* list);
    // The four seat-count buttons `prefix`1 ... `prefix`4.
    void BuildSeatButtons(engine::GameObject* screen, const std::string& prefix,
                          const std::function<void(int)>& onSeats);
    void BuildBotQuestion(engine::GameObject* screen, const std::string& prefix,
                          const std::function<void(bool)>& onAnswer);
    void BuildMapScreens();
    void BuildMapScreen(const MenuGame& game);
    void BuildRaceTabs(engine::GameObject* screen);
    void BuildTankTabs(engine::GameObject* screen, const MenuGame& game);
    void BuildQuickGameFlow();
    void BuildTournamentScreens();
    void BuildAdventureScreens();
    void BuildCustomiseAndAchievements();

    const MenuModePanels& panels_;
    const MenuProgressionPanels& progression_;
    std::function<void()> updateCoins_;
    engine::GameObject* canvas_ = nullptr;
    MenuController* menu_ = nullptr;
    // Where the shared bot question goes back to: the seat screen that asked it.
    std::shared_ptr<engine::ObjectRef> botsReturn_ = std::make_shared<engine::ObjectRef>();
};

}  // namespace shell
