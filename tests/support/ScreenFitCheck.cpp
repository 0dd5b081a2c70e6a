/*
 * Searches the current engine's scene for layout problems and returns each as a line of text; an
 * empty list means none was found. CheckTexts lays the strings out itself with measurer_ and
 * leaves the scene as it is. CheckOverlaps works on the live UI tree, so it puts each language on
 * the Text components in turn and writes the former strings back at the end. CheckHudClearOf
 * compares rectangles only and needs no instance.
 */
#include "support/ScreenFitCheck.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/OnScreenStick.h"
#include "engine/input/SeatButton.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TextMeasurer.h"
#include "engine/render/Utf8.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/FontMeasurer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "shell/language/InTextLanguage.h"
#include "shell/text/StringTable.h"

namespace testsupport {

namespace {

constexpr int kLanguages = shell::kLanguageCount;

std::string LanguageName(int index) {
    return std::string(shell::LanguageNames().at(static_cast<size_t>(index)));
}
// Canvas units two texts' ink may share before they count as overlapping (outlines, descenders).
constexpr float kOverlapSlack = 4.0f;

// Walks up to the root and puts each parent's name in front, as in "Canvas/Panel/Label".
std::string PathOf(const engine::GameObject& object) {
    std::string path = object.Name();
    for (const engine::GameObject* parent = object.Parent(); parent != nullptr; parent = parent->Parent()) {
        path = parent->Name() + "/" + path;
    }
    return path;
}

// Tells whether a line break next to this character can cut a word. Wide characters, spaces,
// hyphens, slashes and the marks that open or close a line are places where a break is fine. What
// remains counts as part of a word, digits included.
bool IsLetter(char32_t c) {
    return c != U' ' && c != U'\n' && !engine::TextMeasurer::IsWide(c) &&
           !engine::TextLayout::ClosesLine(c) && !engine::TextLayout::OpensLine(c) && c != U'-' && c != U'/';
}

// UTF-8 characters differ in length, so the range is decoded from its start to find the last one.
// An empty range gives 0.
char32_t LastOf(std::string_view text, size_t begin, size_t end) {
    char32_t last = 0;
    for (size_t offset = begin; offset < end;) {
        last = engine::Utf8::Next(text, offset);
    }
    return last;
}

// Gives 0 when begin is at or past the end of the text.
char32_t FirstOf(std::string_view text, size_t begin) {
    size_t offset = begin;
    return begin < text.size() ? engine::Utf8::Next(text, offset) : 0;
}

// The ink of a laid-out text in canvas units: its lines' boxes.
engine::Rect InkOf(const engine::UiNode& node, const engine::TextLayout& layout) {
    // Starts inside out, so the first box replaces both corners. If no line has any width it stays
    // that way, and the caller drops it because max.x is not above min.x.
    engine::Rect ink{glm::vec2(1e9f), glm::vec2(-1e9f)};
    for (const engine::TextLine& line : layout.lines) {
        if (line.width <= 0.0f) {
            continue;
        }
        // The line's position is the corner with the larger y. At (10, 100) with a width of 50 and
        // a line height of 30, the box runs from (10, 70) to (60, 100).
        const engine::Rect box{{line.position.x, line.position.y - layout.lineHeight},
                               {line.position.x + line.width, line.position.y}};
        // Lines are placed relative to the node's rectangle, so the shift by rect.min has to apply
        // before toCanvas. The result is the upright bounds of the box after that transform.
        const engine::Rect placed =
            box.BoundsUnder(node.toCanvas * engine::Affine2D::Translation(node.rect.min));
        ink.min = glm::min(ink.min, placed.min);
        ink.max = glm::max(ink.max, placed.max);
    }
    return ink;
}

// An object counts as within itself, and null is within nothing.
bool IsWithin(const engine::GameObject* object, const engine::GameObject& ancestor) {
    for (; object != nullptr; object = object->Parent()) {
        if (object == &ancestor) {
            return true;
        }
    }
    return false;
}

// A text drawn again under itself as its shadow is meant to overlap it.
bool IsShadowPair(const engine::GameObject& a, const engine::GameObject& b) {
    // Only the parent and the string are compared, not the distance between the two.
    const auto* first = a.GetComponent<engine::Text>();
    const auto* second = b.GetComponent<engine::Text>();
    return a.Parent() == b.Parent() && first != nullptr && second != nullptr &&
           first->GetText() == second->GetText();
}

// Each side may fall short by the slack: an outer edge at 3 still covers an inner edge at 0, one
// at 5 does not.
bool Covers(const engine::Rect& outer, const engine::Rect& inner) {
    return outer.min.x <= inner.min.x + kOverlapSlack && outer.min.y <= inner.min.y + kOverlapSlack &&
           outer.max.x >= inner.max.x - kOverlapSlack && outer.max.y >= inner.max.y - kOverlapSlack;
}

}  // namespace

// The measurer is built from fonts_, so fonts_ must stay declared before measurer_ in the class.
ScreenFitCheck::ScreenFitCheck()
    : fonts_(std::make_shared<engine::FontLibrary>()),
      measurer_(std::make_shared<engine::FontMeasurer>(fonts_)) {}

ScreenFitCheck::~ScreenFitCheck() = default;

// Applies to the engine that is current now, so a test that makes another engine has to call it
// again. CheckTexts does not depend on it, as it hands measurer_ to the layout itself.
void ScreenFitCheck::UseFonts() {
    engine::RenderSystem::Get().SetTextMeasurer(measurer_);
}

std::vector<std::string> ScreenFitCheck::CheckTexts(const std::string& where) const {
    std::vector<std::string> problems;
    const engine::TextMeasurer& measurer = *measurer_;
    // Goes over the world's objects rather than the UI tree and does not ask whether they are
    // active, so closed panels are checked too.
    for (const auto& object : engine::Engine::Current().GetWorld().Objects()) {
        const auto* text = object->GetComponent<engine::Text>();
        const auto* rect = object->GetComponent<engine::RectTransform>();
        if (text == nullptr || rect == nullptr || object->IsDestroying()) {
            continue;
        }
        const auto* local = object->GetComponent<shell::InTextLanguage>();
        const glm::vec2 box = rect->GetRect().Size();
        // A localised text is checked once per language from its stored fields, another text once
        // with its present string.
        for (int language = 0; language < (local != nullptr ? kLanguages : 1); ++language) {
            const std::string& shown = local != nullptr ? local->Field(language) : text->GetText();
            if (shown.empty()) {
                continue;
            }
            const std::string label = where + ": " + PathOf(*object) +
                                      (local != nullptr ? " [" + LanguageName(language) + "]" : "") + " \"" +
                                      shown + "\"";
            engine::TextLayout layout;
            // The language's string gets the component's own style and box, so the result depends
            // on the string alone.
            layout.Build(shown, text->Style(), box, measurer);
            if (!layout.fits) {
                problems.push_back(label + " leaves its " + std::to_string(static_cast<int>(box.x)) + " x " +
                                   std::to_string(static_cast<int>(box.y)) + " box");
            }
            const std::string_view all(layout.text);
            for (size_t i = 0; i + 1 < layout.lines.size(); ++i) {
                const engine::TextLine& line = layout.lines[i];
                const engine::TextLine& next = layout.lines[i + 1];
                // A line ended by a newline was broken on purpose, so neither check below applies
                // to it.
                if (line.end < all.size() && all[line.end] == '\n') {
                    continue;
                }
                if (line.end == next.begin && IsLetter(LastOf(all, line.begin, line.end)) &&
                    IsLetter(FirstOf(all, next.begin))) {
                    problems.push_back(label + " breaks a word at line " + std::to_string(i + 1));
                }
                // Lines are counted from 1 in the messages, so the line after index i is number i
                // + 2.
                if (engine::TextLayout::ClosesLine(FirstOf(all, next.begin))) {
                    problems.push_back(label + " starts line " + std::to_string(i + 2) +
                                       " with a closing mark");
                }
            }
            // With no fonts installed there are no glyphs to ask for, and the check would report
            // every character.
            if (fonts_->HasFonts()) {
                for (size_t offset = 0; offset < all.size();) {
                    const char32_t c = engine::Utf8::Next(all, offset);
                    if (c != U' ' && c != U'\n' && !fonts_->Provides(c, text->Style().bold)) {
                        problems.push_back(label + " has no glyph for U+" +
                                           std::to_string(static_cast<uint32_t>(c)));
                        // The first missing glyph is enough: one problem per text and language.
                        break;
                    }
                }
            }
        }
    }
    return problems;
}

// Although const, this method changes the Text components of the scene while it runs. For each
// language it gathers the ink of the visible texts, then compares them in pairs and with the
// pictures drawn later in the same group.
std::vector<std::string> ScreenFitCheck::CheckOverlaps(const std::string& where) const {
    std::vector<std::string> problems;
    std::vector<std::pair<engine::Text*, const shell::InTextLanguage*>> localised;
    for (const auto& object : engine::Engine::Current().GetWorld().Objects()) {
        auto* text = object->GetComponent<engine::Text>();
        const auto* local = object->GetComponent<shell::InTextLanguage>();
        if (text != nullptr && local != nullptr && !object->IsDestroying()) {
            localised.emplace_back(text, local);
        }
    }
    // Taken before the first SetText, since the components hold no other copy this method could
    // restore from.
    std::vector<std::string> originals;
    for (const auto& [text, local] : localised) {
        originals.push_back(text->GetText());
    }
    for (int language = 0; language < kLanguages; ++language) {
        for (const auto& [text, local] : localised) {
            if (!text->GetText().empty()) {
                text->SetText(local->Field(language));
            }
        }
        struct Shown {
            const engine::UiNode* node;
            engine::Rect ink;
            size_t order;
        };
        std::vector<Shown> shown;
        const std::vector<engine::UiNode>& nodes = engine::UiSystem::Get().Tree().Nodes();
        for (const engine::UiNode& node : nodes) {
            // Texts that are inactive, empty or all but transparent are left out, as nobody sees
            // them collide.
            const auto* text = node.object->GetComponent<engine::Text>();
            if (text == nullptr || !text->IsActiveAndEnabled() || text->GetText().empty() ||
                node.alpha <= 0.01f || text->GetColor().a <= 0.01f) {
                continue;
            }
            const engine::Rect ink = InkOf(node, text->Layout(node.rect.Size()));
            if (ink.max.x > ink.min.x) {
                // Only the part inside the clip counts, so text scrolled out of a view overlaps
                // nothing. The order is the node's index in the tree's list, found from its
                // address, and later nodes are taken to be drawn on top.
                shown.push_back({&node, node.clipped ? ink.Intersect(node.clip) : ink,
                                 static_cast<size_t>(&node - nodes.data())});
            }
        }
        for (size_t a = 0; a < shown.size(); ++a) {
            for (size_t b = a + 1; b < shown.size(); ++b) {
                const engine::Rect overlap = shown[a].ink.Intersect(shown[b].ink);
                // Both sides must exceed the slack: a shared strip of 100 x 3 units passes, one of
                // 100 x 5 is reported. Starting b at a + 1 tests each pair once.
                if (overlap.Width() <= kOverlapSlack || overlap.Height() <= kOverlapSlack ||
                    IsWithin(shown[a].node->object, *shown[b].node->object) ||
                    IsWithin(shown[b].node->object, *shown[a].node->object) ||
                    IsShadowPair(*shown[a].node->object, *shown[b].node->object)) {
                    continue;
                }
                problems.push_back(where + " [" + LanguageName(language) +
                                   "]: " + PathOf(*shown[a].node->object) + " overlaps " +
                                   PathOf(*shown[b].node->object));
            }
            // A picture drawn over a text of its own group (an icon on a button's label, a slider
            // beside its caption) covers it; panels that open over a whole screen are meant to.
            const engine::GameObject* group = shown[a].node->object->Parent();
            // Begins just after the text's own node, as earlier nodes lie beneath it. A text
            // without a parent has no group, so the loop does not run.
            for (size_t later = shown[a].order + 1; group != nullptr && later < nodes.size(); ++later) {
                const engine::UiNode& cover = nodes[later];
                // The group takes in nested objects at any depth, but not the text's own children.
                if (!IsWithin(cover.object, *group) || IsWithin(cover.object, *shown[a].node->object)) {
                    continue;
                }
                const auto* image = cover.object->GetComponent<engine::Image>();
                if (image == nullptr || !image->IsActiveAndEnabled() ||
                    image->DrawnColor().a * cover.alpha <= 0.01f) {
                    continue;
                }
                // This is the picture's whole rectangle, so transparent parts of the image count
                // as covering.
                const engine::Rect coverBounds = cover.rect.BoundsUnder(cover.toCanvas);
                const engine::UiNode* groupNode = engine::UiSystem::Get().Tree().Find(*group);
                // The slack applies here too: over a group from 0 to 200, a picture from 3 to 198
                // still counts as a veil on that axis.
                if (groupNode != nullptr &&
                    Covers(coverBounds, groupNode->rect.BoundsUnder(groupNode->toCanvas))) {
                    continue;  // a veil over the whole group, such as a seat not revealed yet
                }
                const engine::Rect overlap = shown[a].ink.Intersect(coverBounds);
                if (overlap.Width() > kOverlapSlack && overlap.Height() > kOverlapSlack) {
                    problems.push_back(where + " [" + LanguageName(language) +
                                       "]: " + PathOf(*shown[a].node->object) + " is covered by " +
                                       PathOf(*cover.object));
                }
            }
        }
    }
    // Both lists share one order, so index i pairs a text with its string. A return placed before
    // this loop would leave the scene in another language.
    for (size_t i = 0; i < localised.size(); ++i) {
        localised[i].first->SetText(originals[i]);
    }
    return problems;
}

// Looks only at pictures that are direct children of a canvas, so those nested deeper in a panel
// are not reported themselves.
std::vector<std::string> ScreenFitCheck::CheckHudClearOf(const std::string& where,
                                                         const engine::Rect& playArea) {
    std::vector<std::string> problems;
    for (const engine::UiNode& node : engine::UiSystem::Get().Tree().Nodes()) {
        const engine::GameObject* parent = node.object->Parent();
        const auto* rect = node.object->GetComponent<engine::RectTransform>();
        const auto* image = node.object->GetComponent<engine::Image>();
        if (parent == nullptr || parent->GetComponent<engine::Canvas>() == nullptr || rect == nullptr ||
            image == nullptr || !image->IsActiveAndEnabled() || image->DrawnColor().a * node.alpha <= 0.01f) {
            continue;
        }
        // Held to the top or the bottom of the screen by a single anchor: a seat's box in its
        // corner, the clock, a team's score. The seats' touch controls are meant to be under a
        // finger, over the play area.
        const glm::vec2 anchor = rect->AnchorMin();
        // The comparison is exact: an anchor at 0.98 is not held to the edge. A rectangle
        // stretched between two different anchors is passed over as well.
        const bool onTopOrBottom = anchor.y == 0.0f || anchor.y == 1.0f;
        if (anchor != rect->AnchorMax() || !onTopOrBottom ||
            node.object->GetComponent<engine::SeatButton>() != nullptr ||
            node.object->GetComponent<engine::OnScreenStick>() != nullptr) {
            continue;
        }
        const engine::Rect box = node.rect.BoundsUnder(node.toCanvas);
        const engine::Rect overlap = box.Intersect(playArea);
        // Half a unit of tolerance lets a box touch the area: an overlap 0.3 high passes, one 2
        // high is reported. The message cuts the sizes to whole units, so 120.8 x 2.4 reads "120 x
        // 2".
        if (overlap.Width() > 0.5f && overlap.Height() > 0.5f) {
            problems.push_back(where + ": " + PathOf(*node.object) + " covers " +
                               std::to_string(static_cast<int>(overlap.Width())) + " x " +
                               std::to_string(static_cast<int>(overlap.Height())) +
                               " canvas units of the play area");
        }
    }
    return problems;
}

}  // namespace testsupport
