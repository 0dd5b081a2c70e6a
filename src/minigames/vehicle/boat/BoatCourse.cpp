/*
 * Turns a scene's JSON map into a BoatCourse. Both loaders wrap their source in a MapFile, one by
 * name alone and one with the text passed in, and hand it to Read, so the same checks apply to
 * both. Read starts from a default course and replaces one field at a time, so a problem in one
 * field leaves the others as read.
 */
#include "minigames/vehicle/boat/BoatCourse.h"

#include "minigames/common/MapFile.h"
#include "minigames/vehicle/boat/BoatTuning.h"

namespace minigames {

namespace {

constexpr float kEdge = kBoatHalfWidth - 0.8f;
constexpr float kLaneEdge = kBoatHalfHeight - 1.2f;

BoatCourse Read(const MapFile& file) {
    BoatCourse course;
    course.water = file.Text(nullptr, "water", course.water);
    if (course.water != "river" && course.water != "lake") {
        file.Complain("water", "is not river or lake");
        course.water = "river";
    }
    course.startX = file.Number(nullptr, "startX", course.startX, -kEdge, 0.0f);
    course.finishX = file.Number(nullptr, "finishX", course.finishX, 0.0f, kEdge);
    // Falls back to the finishX just read, not to the struct's 7.4, so finishX must be read first.
    // A map that gives only finishX 6 measures the distance to 6 as well.
    course.finishLineX = file.Number(nullptr, "finishLineX", course.finishX, 0.0f, kEdge);
    course.speed = file.Number(nullptr, "speed", course.speed, 0.2f, 5.0f);
    course.mass = file.Number(nullptr, "mass", course.mass, 0.2f, 10.0f);
    course.drag = file.Number(nullptr, "drag", course.drag, 0.0f, 10.0f);
    if (const nlohmann::json* lanes = file.Array("lanes")) {
        // A list of the wrong length is dropped whole, because its entries could not be matched to
        // seats.
        if (lanes->size() != course.lanes.size()) {
            file.Complain("lanes", "does not hold one lane per seat");
        } else {
            for (size_t seat = 0; seat < course.lanes.size(); ++seat) {
                const nlohmann::json& lane = (*lanes)[seat];
                // The type is tested first because get<double> throws on a JSON value such as a
                // string. A bad lane keeps only that seat's default.
                if (!lane.is_number() || lane.get<double>() < -kLaneEdge || lane.get<double>() > kLaneEdge) {
                    file.Complain("lanes[" + std::to_string(seat) + "]", "is not a number within the water");
                } else {
                    course.lanes[seat] = lane.get<float>();
                }
            }
        }
    }
    if (const nlohmann::json* props = file.Array("props")) {
        // Entries past the fortieth are ignored without a message, and a skipped non-object still
        // uses up one of the forty.
        for (size_t i = 0; i < props->size() && i < 40; ++i) {
            const nlohmann::json& prop = (*props)[i];
            const std::string at = "props[" + std::to_string(i) + "]";
            if (!prop.is_object()) {
                file.Complain(at, "is not an object");
                continue;
            }
            BoatProp item;
            item.at = {file.Number(&prop, "x", 0.0f, -kBoatHalfWidth, kBoatHalfWidth),
                       file.Number(&prop, "y", 0.0f, -kBoatHalfHeight, kBoatHalfHeight)};
            const std::string kind = file.Text(&prop, "kind", "lily");
            if (kind == "rock") {
                item.kind = BoatProp::Kind::Rock;
            } else if (kind == "reed") {
                item.kind = BoatProp::Kind::Reed;
            } else if (kind == "duck") {
                item.kind = BoatProp::Kind::Duck;
            } else if (kind != "lily") {
                // An unknown kind is reported but the prop is still placed, as the lily that
                // BoatProp starts with.
                file.Complain(at + ".kind", "is not lily, rock, reed or duck");
            }
            course.props.push_back(item);
        }
    }
    return course;
}

}  // namespace

BoatCourse LoadBoatCourse(const std::string& scene) {
    return Read(MapFile(scene + ".json"));
}

BoatCourse ParseBoatCourse(const std::string& scene, const std::string& text) {
    return Read(MapFile(scene + ".json", text));
}

}  // namespace minigames
