/*
 * Looks up a seat's palette colour and applies it to the target the flags select. Start forms the
 * name key and calls GetColor, which reads number and name from the settings, tints through Apply,
 * then hands the number to a board pawn or fills in the winner's name. With IsLeaderBoard set,
 * Start does nothing and the owner calls GetColorLeaderBoard, which works from ColorCount and
 * tints only images.
 */
#include "shell/seats/PlayerColorCheck.h"

#include "engine/core/Services.h"
#include "modes/board/BoardPlayer.h"
#include "shell/seats/ColorManager.h"
#include "shell/seats/SeatColor.h"
#include "shell/ui/PlainText.h"

namespace shell {

namespace {

template <class Target>
void Tint(const std::vector<engine::Ref<Target>>& targets, engine::Color color) {
    for (const engine::Ref<Target>& target : targets) {
        if (Target* live = target.Get()) {
            live->SetColor(color);
        }
    }
}

}  // namespace

void PlayerColorCheck::Start() {
    if (IsLeaderBoard) {
        return;
    }
    // For PlayerKey "ColorRed" this gives "NameColorRed".
    NameKey = "Name" + PlayerKey;
    GetColor();
}

void PlayerColorCheck::GetColor() {
    ENGINE_ASSERT(!PlayerKey.empty(), "PlayerColorCheck on " + Name() + " has no PlayerKey");
    ColorCount = CheckedColorNumber(engine::Settings::GetInt(PlayerKey), PlayerKey);
    // Before the component has started there is no name key yet; the tank shells want only the colour.
    if (!NameKey.empty()) {
        PlayerName = engine::Settings::GetString(NameKey);
    }
    const ColorManager* palette = ColorManager::Instance.Get();
    // Number and name are already refreshed here, but without a palette nothing is tinted and
    // neither pawn nor name texts are updated.
    if (palette == nullptr) {
        return;
    }
    NewColor = palette->Entry(ColorCount, SeatOfColorKey(PlayerKey));
    if (BlackColorCheck && IsBlack(NewColor)) {
        // IsBumperCar is tested first: it gives 50 even with IsRythmGame set, IsRythmGame alone
        // gives 135, and neither gives 85.
        NewColor = GreyOf(NewColor, IsBumperCar ? 50 : IsRythmGame ? 135 : 85);
    }
    Apply();
    if (IsBoardGame) {
        auto* pawn = GetComponent<modes::BoardPlayer>();
        ENGINE_ASSERT(pawn != nullptr,
                      "PlayerColorCheck on " + Name() + " is set for the board but has no pawn");
        pawn->ColorCount = ColorCount;
    }
    if (IsPlayerWin) {
        if (engine::Text* first = TextName1.Get()) {
            // The outline width is passed back as read, so only the colour changes.
            first->SetOutline(NewColor, first->Style().outlineWidth);
            ui::MakePlain(first);
            first->SetText(PlayerName);
        }
        if (engine::Text* second = TextName2.Get()) {
            ui::MakePlain(second);
            second->SetText(PlayerName);
        }
    }
}

void PlayerColorCheck::GetColorLeaderBoard() {
    const ColorManager* palette = ColorManager::Instance.Get();
    if (palette == nullptr) {
        return;
    }
    // Both choices view text that outlives the call, a literal or the member, so no string is
    // copied.
    const std::string_view key =
        PlayerKey.empty() ? std::string_view("ColorCount") : std::string_view(PlayerKey);
    ColorCount = CheckedColorNumber(ColorCount, key);
    NewColor = palette->Entry(ColorCount, SeatOfColorKey(PlayerKey));
    if (BlackColorCheck && IsBlack(NewColor)) {
        NewColor = GreyOf(NewColor, 85);
    }
    Tint(Img, NewColor);
}

// One kind of target is tinted per call; IsUI outranks IsAnima, which outranks isText, and sprites
// are the default.
void PlayerColorCheck::Apply() {
    if (IsUI) {
        Tint(Img, NewColor);
    } else if (IsAnima) {
        Tint(SmI, NewColor);
    } else if (!isText) {
        Tint(SR, NewColor);
    } else if (auto* text = GetComponent<engine::Text>()) {
        text->SetColor(NewColor);
    }
}

}  // namespace shell
