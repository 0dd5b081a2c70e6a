/*
 * Assembles a playable board from a map file: camera and controller, ground, cells with their
 * paths and traps, chest places, four-part pawns and panels. BuildBoard loads the map and passes
 * it to BuildBoardOnMap, which creates the controller early because the later steps register their
 * objects on it. Cells, traps and players are stored there by index, so their order must match the
 * map and the seats. Short-lived things such as effects, numbers and the chest are made as
 * templates, whose builders are handed over for later use.
 */
#include "modes/board/BoardScene.h"

#include <memory>
#include <string>

#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Services.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "modes/board/BoardBonusPieces.h"
#include "modes/board/BoardCircleScript.h"
#include "modes/board/BoardGameChestScript.h"
#include "modes/board/BoardGameController.h"
#include "modes/board/BoardKeysTextPrefabScript.h"
#include "modes/board/BoardPanels.h"
#include "modes/board/BoardPlayer.h"
#include "modes/board/BordBonusController.h"
#include "modes/board/CamMove.h"
#include "modes/board/TrapGroupScript.h"
#include "shell/knockdown/HitController.h"
#include "shell/seats/PlayerColorCheck.h"
#include "shell/seats/SeatFigure.h"
#include "shell/seats/Seats.h"
#include "shell/ui/UiKit.h"
#include "shell/winners/DestroyByTime.h"

namespace modes {

namespace {

using engine::Color;
using engine::GameObject;

// BuildPawn wraps larger stored hat numbers into this range, so it must match the number of
// BoardHat pictures, which are numbered from 1.
constexpr int kHats = 3;

// The sign is a bare pointer and is not owned, so it must point at text that outlives the look,
// such as the literals LookOf returns.
struct CellLook {
    Color colour;
    const char* sign;
};

// The tags are fixed keys rather than descriptions: "Ball" marks a trap cell, and the rocket tests
// for the same word. A tag with no case here gets the plain cream colour at the end, so an unknown
// tag still gives a visible cell.
CellLook LookOf(const std::string& tag) {
    if (tag == "Track1") {
        return {Color::FromBytes(150, 90, 220), "BoardSignStar"};
    }
    if (tag == "Track2") {
        return {Color::FromBytes(70, 190, 100), "BoardSignHeart"};
    }
    if (tag == "Track3") {
        return {Color::FromBytes(255, 196, 40), "BoardSignChest"};
    }
    if (tag == "Wheels") {
        return {Color::FromBytes(60, 150, 235), "BoardSignKey"};
    }
    if (tag == "Hazard") {
        return {Color::FromBytes(230, 80, 60), "BoardSignBomb"};
    }
    if (tag == "Ball") {
        return {Color::FromBytes(80, 72, 96), "BoardSignTrap"};
    }
    return {Color::FromBytes(246, 238, 222), ""};
}

// Adds the renderer and returns it, so a caller can pass it on for tinting or keep it as a trap
// mark. Within the "Default" layer the pieces made here stack by order: cemetery 0, cells 1 to 3,
// chest 7 to 9, fallen pawn 11, standing pawn 12 and hat 13. A new piece needs a number that fits
// between these.
engine::SpriteRenderer* Sprite(GameObject* object, std::string sprite, Color colour, std::string layer,
                               int order) {
    return object->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = std::move(sprite),
                                  .color = colour,
                                  .sortingLayer = std::move(layer),
                                  .sortingOrder = order});
}

GameObject* At(std::string name, glm::vec2 at, GameObject* parent = nullptr) {
    GameObject* object = GameObject::Create(std::move(name), parent);
    // The position is local: with a parent the point is an offset from it, and without one it is a
    // place on the board.
    object->GetTransform().SetLocalPosition({at, 0.0f});
    return object;
}

engine::Template Effect(std::string name, std::string sprite, Color colour, float life, float scale) {
    // The lambda captures by copy because it outlives this call; references to the parameters
    // would dangle by the time an effect is spawned.
    return engine::Template{name, [name, sprite, colour, life, scale] {
                                GameObject* effect = GameObject::Create(name);
                                effect->GetTransform().SetLocalScale(glm::vec3(scale));
                                Sprite(effect, sprite, colour, "Foreground", 2);
                                effect->AddComponent<shell::DestroyByTime>()->LifeTime = life;
                                return effect;
                            }};
}

// The picture of a bonus just won, rising over the pawn; the bag sets which picture.
engine::Template BonusPopUp() {
    return engine::Template{"BonusPopUp", [] {
                                GameObject* popUp = GameObject::Create("BonusPopUp");
                                popUp->GetTransform().SetLocalScale(glm::vec3(1.1f));
                                Sprite(popUp, "BoardBonus0", Color::White(), "Foreground", 6);
                                popUp->AddComponent<shell::DestroyByTime>()->LifeTime = 1.4f;
                                return popUp;
                            }};
}

engine::Template FloatingNumber() {
    return engine::Template{"KeysText", [] {
                                GameObject* label = GameObject::Create("KeysText");
                                auto* text =
                                    label->AddComponent<engine::TextRenderer>(engine::TextRendererDef{
                                        .text = "",
                                        .style = {.fontSize = 0.7f,
                                                  .bold = true,
                                                  .alignment = engine::TextAnchor::MiddleCenter,
                                                  .wrap = false,
                                                  .outlineColor = Color::FromBytes(40, 30, 50),
                                                  .outlineWidth = 0.06f},
                                        .sortingLayer = "Foreground",
                                        .sortingOrder = 5});
                                auto* script = label->AddComponent<BoardKeysTextPrefabScript>();
                                // The script gets the renderer directly, so the text can be
                                // changed through the script after the label is spawned.
                                script->KeysText = text;
                                label->AddComponent<shell::DestroyByTime>()->LifeTime = 1.2f;
                                return label;
                            }};
}

// The chest is built closed: the lid shows, while the open lid and the glow are switched off. Both
// lids share order 9 at the same spot, so just one of them should be active at a time. The glow
// has order 7 and therefore shines from behind the box.
engine::Template Chest() {
    return engine::Template{"Chest", [] {
                                GameObject* chest = GameObject::Create("Chest");
                                GameObject* glow = At("Glow", {0, 0}, chest);
                                Sprite(glow, "BoardChestGlow", Color::White(), "Default", 7);
                                glow->SetActive(false);
                                Sprite(At("Box", {0, 0}, chest), "BoardChest", Color::White(), "Default", 8);
                                GameObject* lid = At("Lid", {0, 0}, chest);
                                Sprite(lid, "BoardChestLid", Color::White(), "Default", 9);
                                GameObject* open = At("OpenLid", {0, 0}, chest);
                                Sprite(open, "BoardChestOpenLid", Color::White(), "Default", 9);
                                open->SetActive(false);
                                auto* script = chest->AddComponent<BoardGameChestScript>();
                                script->Lid = lid;
                                script->OpenLid = open;
                                script->Glow = glow;
                                script->Source = chest->AddComponent<engine::AudioSource>();
                                script->LockSound = engine::AudioClips::Get("tick");
                                script->OpenSound = engine::AudioClips::Get("open");
                                script->CloseSound = engine::AudioClips::Get("click_back");
                                script->Woosh = engine::AudioClips::Get("spin");
                                return chest;
                            }};
}

// Works in passes: the path lines, then the cells, then the links between cells, then the trap
// groups. The links wait until every cell exists, and the groups wait until the cell pass has
// collected their signs.
void BuildCells(const BoardMap& map, BoardGameController& board, engine::AudioSource* stepSource) {
    GameObject* links = GameObject::Create("Paths");
    for (size_t i = 0; i < map.cells.size(); ++i) {
        // Each directed link draws its own line. Two cells that name each other get two lines on
        // top of each other, which look denser because the colour is partly transparent.
        for (int next : map.cells[i].next) {
            GameObject* link = GameObject::Create("Path", links);
            link->AddComponent<engine::LineRenderer>(engine::LineRendererDef{
                .positions = {glm::vec3(map.cells[i].at, 0.0f),
                              glm::vec3(map.cells[static_cast<size_t>(next)].at, 0.0f)},
                .startWidth = 0.34f,
                .endWidth = 0.34f,
                .startColor = Color::FromBytes(250, 236, 200, 200),
                .endColor = Color::FromBytes(250, 236, 200, 200),
                .sortingLayer = "Background",
                .sortingOrder = 2});
        }
    }
    // One list of signs per trap group, sized up front so that the cell pass can index it by group
    // number straight away.
    std::vector<std::vector<engine::Ref<engine::SpriteRenderer>>> trapMarks(map.traps.size());
    for (size_t i = 0; i < map.cells.size(); ++i) {
        const BoardMap::Cell& spec = map.cells[i];
        GameObject* cell = At("Cell" + std::to_string(i), spec.at);
        cell->SetTag(spec.tag);
        // The scale is the cell's diameter, so a radius of 0.4 gives 0.8. The sign and the flash
        // are children and grow with it.
        cell->GetTransform().SetLocalScale(glm::vec3(spec.radius * 2.0f));
        const CellLook look = LookOf(spec.tag);
        Sprite(cell, "BoardCell", look.colour, "Default", 1);
        auto* script = cell->AddComponent<BoardCircleScript>();
        script->Index = static_cast<int>(i);
        script->CellTag = spec.tag;
        script->IsStatic = spec.isStatic;
        script->TrapGroup = map.TrapGroupOf(static_cast<int>(i));
        // All cells share this one source for their step sound instead of carrying one each.
        script->Source = stepSource;
        script->MySound = engine::AudioClips::Get("beep");
        if (look.sign[0] != '\0') {
            engine::SpriteRenderer* sign =
                Sprite(At("Sign", {0, 0}, cell), look.sign, Color::White().WithAlpha(0.9f), "Default", 2);
            // A negative group means the cell belongs to no trap. The test sits inside the sign
            // branch, so a grouped cell without a sign adds no mark to its group.
            if (script->TrapGroup >= 0) {
                trapMarks[static_cast<size_t>(script->TrapGroup)].emplace_back(sign);
            }
        }
        GameObject* flash = At("Flash", {0, 0}, cell);
        Sprite(flash, "BoardCellFlash", Color::White(), "Default", 3);
        // The flash starts hidden; the script keeps the object itself, not its renderer, so it can
        // be switched on and off as a whole.
        flash->SetActive(false);
        script->SR = flash;
        // Adding in map order makes board.Cells[i] the cell of map.cells[i]. The linking pass
        // below depends on this, and so on the list being empty when the building starts.
        board.Cells.emplace_back(script);
    }
    for (size_t i = 0; i < map.cells.size(); ++i) {
        for (int next : map.cells[i].next) {
            // A link can point to a cell with a higher index, which would not have existed yet if
            // this were done in the loop above.
            board.Cells[i]->NextTarget.push_back(board.Cells[static_cast<size_t>(next)]);
        }
    }
    for (size_t g = 0; g < map.traps.size(); ++g) {
        auto* trap = GameObject::Create("TrapGroup" + std::to_string(g + 1))->AddComponent<TrapGroupScript>();
        // Number counts from 1 while the cells' TrapGroup counts from 0: the group at index 0 is
        // named "TrapGroup1" and has Number 1.
        trap->Number = static_cast<int>(g) + 1;
        trap->Marks = trapMarks[g];
        board.Traps.emplace_back(trap);
    }
}

// Makes the separate objects of one seat and ties them together: the pawn, its bonus bag, its
// knock handler and its fallen figure. The last three are not children of the pawn, so they
// neither move with it nor switch off with it. The pawn holds the bag and the handler, and each of
// them points back to the pawn, so a change to one link usually needs its partner changed too.
void BuildPawn(int seat, const BoardMap& map, BoardGameController& board, GameObject* cemetery) {
    const size_t s = static_cast<size_t>(seat);
    GameObject* pawn = shell::MakeSeatFigure(seat, 0);
    GameObject* body = At("Body", {0, 0}, pawn);
    engine::SpriteRenderer* look = Sprite(body, "BoardPawn", Color::White(), "Default", 12);
    // Zero or less means no hat. Higher numbers wrap round the pictures: hat 3 gives BoardHat3,
    // hat 4 gives (4 - 1) % 3 + 1 = 1, and so BoardHat1 again.
    const int hat = engine::Settings::GetInt(shell::SeatKey("Hats", seat));
    if (hat > 0) {
        Sprite(At("Hat", {0, 0.02f}, pawn), "BoardHat" + std::to_string((hat - 1) % kHats + 1),
               Color::White(), "Default", 13);
    }
    auto* player = pawn->AddComponent<BoardPlayer>();
    // Just the body's renderer is passed for the seat colour; the hat is left out and keeps the
    // white tint, which shows its picture unchanged.
    shell::DressInSeatColour(*pawn, seat, {look})->IsBoardGame = true;
    player->StartPos = map.starts[s];
    player->Body = body;
    player->HorizontalAxys = shell::HorizontalAxis(seat);
    player->VertivcalAxys = shell::VerticalAxis(seat);
    player->BoardGameController = &board;
    player->Source = pawn->AddComponent<engine::AudioSource>();
    player->Step1 = engine::AudioClips::Get("step_a");
    player->Step2 = engine::AudioClips::Get("step_b");
    player->HitSound1 = engine::AudioClips::Get("kick");
    player->AddKeySound = engine::AudioClips::Get("coin_bonus");
    player->RemoveKeySound = engine::AudioClips::Get("fail");
    player->HealthSound = engine::AudioClips::Get("powerup");
    player->DisableSound = engine::AudioClips::Get("bump");
    player->HitEffect = Effect("HitEffect", "BoardSparkle", Color::FromBytes(255, 240, 160), 0.4f, 1.2f);
    player->DeathPrefab = Effect("DeathEffect", "BoardBlast", Color::FromBytes(120, 110, 140), 1.0f, 1.3f);
    player->ExplosionPrefab = Effect("Explosion", "BoardBlast", Color::White(), 0.6f, 1.4f);
    player->HealthEffect =
        Effect("HealthEffect", "BoardSignHeart", Color::FromBytes(90, 230, 110), 0.8f, 2.5f);
    player->KeyPreab = FloatingNumber();
    // The slot is the seat number, so a player can be found by seat without a search.
    board.Player[s] = player;

    DressPawnForBonuses(*player, board);
    auto* bag = GameObject::Create("Bonus" + std::string(shell::kSeatColours[s]))
                    ->AddComponent<BordBonusController>();
    bag->BoardPlayer = player;
    bag->Source = bag->GetGameObject().AddComponent<engine::AudioSource>();
    bag->BonusSound = engine::AudioClips::Get("pop");
    bag->BonusPrefabSound = engine::AudioClips::Get("coin_bonus");
    bag->AddBonusPrefab = BonusPopUp();
    player->Bag = bag;

    GameObject* knock = GameObject::Create("Knock" + std::string(shell::kSeatColours[s]));
    auto* hit = knock->AddComponent<shell::HitController>();
    hit->IsBoardGame = true;
    hit->Player = pawn;
    hit->CemeteryTransform = cemetery;
    hit->CarHitSound = engine::AudioClips::Get("bump");
    knock->AddComponent<engine::AudioSource>();
    // The figure for a knocked-down pawn is built once and waits switched off at the seat's start.
    // It takes the seat colour in the same way as the standing body.
    GameObject* fallen = At("Fallen" + std::string(shell::kSeatColours[s]), map.starts[s]);
    fallen->GetTransform().SetLocalScale(glm::vec3(1.65f));
    engine::SpriteRenderer* fallenLook = Sprite(fallen, "BoardPawnFallen", Color::White(), "Default", 11);
    shell::DressInSeatColour(*fallen, seat, {fallenLook});
    fallen->SetActive(false);
    // Despite the field's name this is the live scene object made above, not a template.
    hit->WispinPrefab = fallen;
    player->HitController = hit;
}

}  // namespace

// The map must not be null, since it is read without a check from the first lines on. It must also
// hold a start for every seat, because BuildPawn indexes the starts by seat.
void BuildBoardOnMap(std::shared_ptr<const BoardMap> map, const char* ground) {
    GameObject* camera = GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    auto* lens = camera->AddComponent<engine::Camera>(
        engine::CameraDef{.orthographicSize = map->cameraSize, .background = Color::FromBytes(36, 26, 74)});
    // The board lies at z 0, so the camera stands back from it along z.
    camera->GetTransform().SetPosition({0, 0, -10});
    auto* follow = camera->AddComponent<CamMove>();
    follow->MyCamera = lens;
    // The follow script gets the same size as the lens above, so its first zoom matches the view
    // the scene opens with.
    follow->Zoom1 = map->cameraSize;
    follow->minCamPos = map->cameraMin;
    follow->maxCamPos = map->cameraMax;
    auto* board = camera->AddComponent<BoardGameController>();
    // The pointer is shared with the board, so the map stays alive after this function returns.
    board->SetMap(map);
    board->CamMove = follow;
    board->Source = camera->AddComponent<engine::AudioSource>();
    board->ButtonSound = engine::AudioClips::Get("click");
    board->WinGameSound = engine::AudioClips::Get("fanfare");
    board->BGMusic = GameObject::Create("BGMusic")->AddComponent<engine::AudioSource>(
        engine::AudioSourceDef{.clip = engine::AudioClips::Get("music_bright"),
                               .volume = 0.4f,
                               .loop = true,
                               .playOnAwake = true,
                               .group = engine::AudioGroup::Music});

    // Order 0 in "Background" puts the ground under the path lines, which use order 2 in that
    // layer.
    Sprite(GameObject::Create("Ground"), ground, Color::White(), "Background", 0);
    BuildCells(*map, *board, camera->AddComponent<engine::AudioSource>());
    for (size_t p = 0; p < map->chests.size(); ++p) {
        // The place number is the chest's index in the map, so the board needs a slot for each
        // chest the map lists.
        board->ChestSpawnPosition[p] = At("ChestPlace" + std::to_string(p), map->chests[p].at);
    }
    board->CamPosition = At("CamPosition", {0, 0});
    board->ChestPrefab = Chest();
    // Made before the pawns because each pawn's knock handler is given this object.
    GameObject* cemetery = At("Cemetery", map->cemetery);
    Sprite(At("Graves", {0, 0.3f}, cemetery), "BoardCemetery", Color::White(), "Default", 0);
    for (int seat = 0; seat < shell::kSeats; ++seat) {
        BuildPawn(seat, *map, *board, cemetery);
    }
    BuildPlaneSpawnPoints(*map);
    BuildBoardPanels(*board);
}

namespace {

// Reads the scene's map and chooses between the real board and the broken one. A failed read ends
// here, before any camera, controller or pawn of the normal board is made.
void BuildBoard(const std::string& sceneName, const char* ground) {
    std::optional<BoardMap> loaded = BoardMap::Read(BoardMap::FileOfScene(sceneName));
    if (!loaded) {
        BuildBrokenBoard(BoardMap::FileOfScene(sceneName));
        return;
    }
    // The loaded map is moved, not copied, into a shared const object, so those who hold it read
    // the same data and cannot change it through this pointer.
    BuildBoardOnMap(std::make_shared<const BoardMap>(std::move(*loaded)), ground);
}

}  // namespace

// The scene name selects the map file, so it must match what FileOfScene expects; the second
// argument is just the ground picture. The two boards differ in nothing else here.
void BuildBoardGameScene() {
    BuildBoard("BoardGame", "BoardMeadow");
}

void BuildBoardGame2Scene() {
    BuildBoard("BoardGame2", "BoardCanyon");
}

}  // namespace modes
