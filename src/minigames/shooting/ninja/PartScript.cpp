/*
 * Turns the tag of a touch on the torso or head into a sound and a loss of health on the fighter's
 * NinjaScript.
 */
#include "minigames/shooting/ninja/PartScript.h"

#include "minigames/shooting/ninja/NinjaScript.h"
#include "minigames/shooting/ninja/NinjaTuning.h"

namespace minigames {

void PartScript::React(const std::string& tag) {
    minigames::NinjaScript& ninja = *NinjaScript;
    if (tag == "Hazard") {
        Star();
        ninja.HazardhSound();
        ninja.AddDamage(kNinja.hazardOnBody);
    } else if (tag == "Finish2") {
        // A kick on the torso ends here, with neither sound nor damage.
        if (!IsTorso) {
            ninja.PunchSound();
            ninja.AddDamage(kNinja.kick);
        }
    } else if (tag == "Finish3") {
        ninja.PunchSound();
        ninja.AddDamage(kNinja.punch);
    }
}

}  // namespace minigames
