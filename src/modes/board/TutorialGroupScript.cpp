/*
 * Steps an index through the gallery, stopping at both ends without wrapping, and shows the page
 * at that index while hiding the others.
 */
#include "modes/board/TutorialGroupScript.h"

namespace modes {

void TutorialGroupScript::Start() {
    Show();
}

void TutorialGroupScript::BtnNext() {
    // The size is cast to int so that an empty gallery compares as 1 < 0 and stays put.
    if (i + 1 < static_cast<int>(gallery.size())) {
        ++i;
        if (Source.IsValid() && ButtonSound) {
            Source->PlayOneShot(ButtonSound);
        }
    }
    Show();
}

void TutorialGroupScript::BtnPrev() {
    if (i - 1 >= 0) {
        --i;
        if (Source.IsValid() && BackSound) {
            Source->PlayOneShot(BackSound);
        }
    }
    Show();
}

void TutorialGroupScript::Show() {
    for (size_t page = 0; page < gallery.size(); ++page) {
        engine::SetActive(gallery[page], static_cast<int>(page) == i);
    }
}

}  // namespace modes
