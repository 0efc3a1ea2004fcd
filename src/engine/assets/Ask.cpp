/*
 * Keeps the list of living asks and fills their patterns with values. Each ask enters the list in
 * its constructor and leaves it in its destructor. Registry makes the list on first use, so it is
 * there whichever constant is built first. NameFor and InFor share Format, so one fill serves both
 * the name and the content that holds it.
 */
#include "engine/assets/Ask.h"

#include <algorithm>
#include <array>

#include <fmt/args.h>
#include <fmt/format.h>

#include "engine/base/Immortal.h"

namespace engine {
namespace {

// Outlives every ask: they are constants of namespace scope, made and unmade in any order with the rest.
std::vector<const Ask*>& Registry() {
    static Immortal<std::vector<const Ask*>> asks;
    return asks.value;
}

std::string Format(std::string_view pattern, const Ask::Fill& fill) {
    // A plain name skips fmt, so braces in it stay as they are.
    if (fill.empty()) return std::string(pattern);
    fmt::dynamic_format_arg_store<fmt::format_context> args;
    for (const std::string& value : fill) args.push_back(value);
    return fmt::vformat(pattern, args);
}

}  // namespace

std::string_view NameOf(AskKind kind) {
    // Indexed by the enum's value, so the order must match AskKind.
    static constexpr std::array<std::string_view, AskKinds> names{
        "animation", "slot", "attachment", "picture", "term", "key", "row", "sound", "setting"};
    return names[static_cast<std::size_t>(kind)];
}

Ask::Ask(AskKind kind, std::string_view pattern, std::string_view in, std::string_view purpose, AskValues values,
         SourcePlace where)
    : kind(kind), pattern(pattern), in(in), purpose(purpose), values(std::move(values)), where(where) {
    Registry().push_back(this);
}

Ask::~Ask() {
    auto& asks = Registry();
    asks.erase(std::remove(asks.begin(), asks.end(), this), asks.end());
}

std::vector<Ask::Fill> Ask::Fills() const {
    if (!IsPattern()) return {Fill{}};
    return values.list();
}

std::string Ask::NameFor(const Fill& fill) const {
    return Format(pattern, fill);
}

std::string Ask::InFor(const Fill& fill) const {
    return Format(in, fill);
}

std::string Ask::Holder(const std::string& in, const std::string&) const {
    return in;
}

const std::vector<const Ask*>& Ask::All() {
    return Registry();
}

}  // namespace engine
