/*
 * Keeps a trap group's owner in step between memory, the settings store and the coloured marks.
 * SetHazard writes a claim to the store and Restore reads it back, looking the pawn up by name
 * because an object reference cannot be saved. Both finish in ShowOwner, which repaints the marks
 * from OwnerColor.
 */
#include "modes/board/TrapGroupScript.h"

#include "engine/core/Services.h"
#include "modes/board/BoardPlayer.h"
#include "shell/seats/ColorManager.h"
#include "shell/seats/Seats.h"

namespace modes {

namespace {

std::string ColourKeyOf(int number) {
    return "BoardHazard" + std::to_string(number);
}

}  // namespace

void TrapGroupScript::Restore() {
    const int colour = engine::Settings::GetInt(ColourKeyOf(Number));
    const std::string name = engine::Settings::GetString(ColourKeyOf(Number) + "Trap");
    // The name must belong to a known figure before the scene is searched, so an empty or foreign
    // name never matches some other object.
    engine::GameObject* pawn = shell::SeatOfFigureName(name) >= 0 ? engine::GameObject::Find(name) : nullptr;
    if (colour < 1 || colour > shell::ColorManager::kColorCount || pawn == nullptr ||
        pawn->GetComponent<BoardPlayer>() == nullptr) {
        KeyName.clear();
        PlayerObject = {};
        OwnerColor = 0;
    } else {
        KeyName = name;
        PlayerObject = pawn;
        OwnerColor = colour;
    }
    ShowOwner();
}

void TrapGroupScript::SetHazard(BoardPlayer& owner, int colorCount) {
    KeyName = owner.GetGameObject().Name();
    PlayerObject = &owner.GetGameObject();
    // A number outside the palette becomes 0, which ShowOwner paints in the neutral colour.
    OwnerColor = colorCount >= 1 && colorCount <= shell::ColorManager::kColorCount ? colorCount : 0;
    engine::Settings::SetInt(ColourKeyOf(Number), OwnerColor);
    engine::Settings::SetString(ColourKeyOf(Number) + "Trap", KeyName);
    ShowOwner();
}

// Can be null even while KeyName is set, if the pawn's object has gone since the claim.
BoardPlayer* TrapGroupScript::Owner() const {
    engine::GameObject* owner = PlayerObject.Get();
    return owner != nullptr ? owner->GetComponent<BoardPlayer>() : nullptr;
}

void TrapGroupScript::ShowOwner() {
    engine::Color colour = engine::Color::FromBytes(120, 110, 130);
    if (OwnerColor > 0) {
        // Colour numbers count from 1 while the static palette counts from 0, so without a
        // ColorManager colour 3 is read from index 2.
        const shell::ColorManager* palette = shell::ColorManager::Instance.Get();
        colour = palette != nullptr ? palette->Entry(OwnerColor)
                                    : shell::ColorManager::Palette()[static_cast<size_t>(OwnerColor - 1)];
    }
    for (const auto& mark : Marks) {
        if (mark.IsValid()) {
            mark->SetColor(colour);
        }
    }
}

}  // namespace modes
