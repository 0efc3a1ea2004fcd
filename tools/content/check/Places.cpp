#include "content/check/Places.h"

#include <fmt/format.h>

#include <vector>

#include "engine/assets/Localization.h"

namespace game::check {
namespace {

// Far more places than any text has; a text that asks for more is refused as one of another form.
constexpr int MostPlaces = 20;

// A value that the text cannot hold by itself, so that it is found only where a place put it.
std::string Marker(int place) {
    return fmt::format("\x01{}\x02", place);
}

}  // namespace

Places Places::Of(const std::string& text) {
    std::vector<std::string> values;
    Places places;
    for (int count = 0; count <= MostPlaces; values.push_back(Marker(count++))) {
        const auto filled = engine::Localization::FillPlaces(text, values);
        if (!filled) continue;
        places.count = count;
        for (int place = 0; place < count; ++place) {
            if (filled->find(Marker(place)) == std::string::npos) {
                places.gap = place;
                break;
            }
        }
        break;
    }
    return places;
}

}  // namespace game::check
