/*
 * Joins the clock to three decimals, the text and a shared counter, as in 12.345Menu#1.
 */
#include "core/time/UniqueName.h"

#include "core/Prelude.h"

namespace game {
namespace {

struct NameSerial {
    int last = 0;
};

}  // namespace

std::string UniqueName(std::string_view what) {
    return fmt::format("{:.3f}{}#{}", Time::RealSinceStart(), what, ++Service<NameSerial>().last);
}

}  // namespace game
