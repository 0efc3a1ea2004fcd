#pragma once

#include <functional>
#include <optional>
#include <source_location>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Where an ask stands in the code. Clang 14 with GCC 12's library has no std::source_location, and the fuzz build
// uses that clang: there the compiler's own builtins fill the same two members.
#if defined(__cpp_lib_source_location)
using SourcePlace = std::source_location;
#else
struct SourcePlace {
    static constexpr SourcePlace current(const char* file = __builtin_FILE(), unsigned line = __builtin_LINE()) {
        return {file, line};
    }
    constexpr const char* file_name() const { return file; }
    constexpr unsigned line() const { return number; }

    const char* file = "";
    unsigned number = 0;
};
#endif

// What the code asks of content by a name of its own: an animation it plays, a slot or an attachment it sets, a
// picture it loads, a term it shows, a key or row of a table, a sound, a settings member and its choices.
//
// Each ask is declared once, as a constant at namespace scope beside the code that makes it, and the functions
// that play, set or load take the ask (or the name it made), not a bare string. So every ask joins one list as the
// program starts, and the content check walks that list: it resolves each ask against content, for every value of
// its pattern, by the same code that play resolves it with.
//
//     const AnimationAsk Strike{"skill1s", "rigs/cast/boss_{0}.json", "the boss plays when it strikes", BossIds};
//     skeleton.Play(Strike(), false);
enum class AskKind { Animation, Slot, Attachment, Picture, Term, Key, Row, Sound, Setting };
inline constexpr int AskKinds = 9;
std::string_view NameOf(AskKind kind);

// The values that fill a pattern: one fill for each name it makes, a fill holding the values of {0}, {1}, ...
// Read from content when asked for, so the tables must be read by then. `from` says where they come from, in words:
// "the EnemyId of each boss in Zombie.csv".
struct AskValues {
    std::string_view from;
    std::function<std::vector<std::vector<std::string>>()> list;
};

class Ask {
public:
    using Fill = std::vector<std::string>;

    Ask(const Ask&) = delete;
    Ask& operator=(const Ask&) = delete;

    const AskKind kind;
    // The name asked for, with {0}, {1}, ... where the values of a fill go.
    const std::string_view pattern;
    // The content that must hold it, as a key or a pattern with the same values: "rigs/towers/door.json",
    // "tables/Global.csv", "settings.json". Empty where the kind knows it (a picture's sheet, a term's texts).
    const std::string_view in;
    // What it is for, as it reads after "which": "the boss plays when it strikes".
    const std::string_view purpose;
    const AskValues values;
    const SourcePlace where;

    bool IsPattern() const { return static_cast<bool>(values.list); }
    // Every fill of the pattern; one empty fill for a plain name.
    std::vector<Fill> Fills() const;
    std::string NameFor(const Fill& fill) const;
    std::string InFor(const Fill& fill) const;

    // Empty when content answers the ask for this fill; else what is missing, in words that follow the file that
    // should hold it: "no animation \"skill1s\"". Resolved by the same code that resolves the name at play.
    virtual std::optional<std::string> Missing(const std::string& in, const std::string& name) const = 0;
    // The resource whose source should hold the name: `in` for most kinds.
    virtual std::string Holder(const std::string& in, const std::string& name) const;
    // The values that the code tells apart where it picks by the value content gives the name, as a settings
    // member that picks a server: empty for most.
    virtual std::vector<std::string> Choices() const { return {}; }

    // Every ask of the program, in the order they were declared.
    static const std::vector<const Ask*>& All();

protected:
    Ask(AskKind kind, std::string_view pattern, std::string_view in, std::string_view purpose, AskValues values,
        SourcePlace where);
    ~Ask();
};

// A name made by an ask: what the functions that play, set or load take, so that every name they are given comes
// from a declared ask. Made by calling the ask with the values of its pattern, or from a plain ask as it stands.
template <class Of>
class Asked {
public:
    // A plain ask's own name. A pattern wants its values.
    Asked(const Of& plain)  // NOLINT: implicit
        : ask(&plain), name(plain.NameFor({})), in(plain.InFor({})) {
        if (plain.IsPattern()) throw std::logic_error("the pattern " + name + " is asked for without its values");
    }

    const Of& GetAsk() const { return *ask; }
    const std::string& Name() const { return name; }
    const std::string& In() const { return in; }

private:
    template <class>
    friend class AskOf;
    Asked(const Of& from, const Ask::Fill& fill) : ask(&from), name(from.NameFor(fill)), in(from.InFor(fill)) {}

    const Of* ask;
    std::string name;
    std::string in;
};

// The base of each kind's ask: Self resolves the name as play does.
template <class Self>
class AskOf : public Ask {
public:
    // The name for these values of the pattern: numbers, texts, anything fmt formats.
    template <class... Values>
    Asked<Self> operator()(const Values&... values) const {
        return Asked<Self>(static_cast<const Self&>(*this), Ask::Fill{ToText(values)...});
    }

protected:
    using Ask::Ask;

private:
    template <class Value>
    static std::string ToText(const Value& value) {
        if constexpr (std::is_convertible_v<const Value&, std::string_view>) {
            return std::string(std::string_view(value));
        } else {
            return std::to_string(value);
        }
    }
};

// Fills of one value each, as texts: for AskValues that come from a list of numbers or names.
template <class Range>
std::vector<Ask::Fill> FillsOf(const Range& values) {
    std::vector<Ask::Fill> fills;
    for (const auto& value : values) {
        if constexpr (std::is_convertible_v<decltype(value), std::string_view>) {
            fills.push_back({std::string(std::string_view(value))});
        } else {
            fills.push_back({std::to_string(value)});
        }
    }
    return fills;
}

}  // namespace engine
