/*
 * Deletes every setting listed by PauseScript::BoardKeys once, when the component starts.
 */
#include "modes/board/DeleteBoardGameKeys.h"

#include "engine/core/Services.h"
#include "shell/pause/PauseScript.h"

namespace modes {

void DeleteBoardGameKeys::Start() {
    for (const std::string& key : shell::PauseScript::BoardKeys()) {
        engine::Settings::DeleteKey(key);
    }
}

}  // namespace modes
