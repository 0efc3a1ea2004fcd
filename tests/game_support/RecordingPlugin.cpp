/*
 * Answers bridge calls from a table and keeps a text of each one for the test to compare. Objects
 * made by one plugin share its call list, its answers and its last listener, so calls on a class
 * and on its instance appear in one sequence.
 */
#include "game_support/RecordingPlugin.h"

namespace game {
namespace {

class Anything : public BridgeObject {
public:
    using Answer = std::function<BridgeValue(const std::string&, const BridgeArguments&)>;
    Anything(std::string className, Answer answer) : BridgeObject(std::move(className)), answer(std::move(answer)) {}
    BridgeValue Invoke(const std::string& name, const BridgeArguments& arguments) const override {
        return answer(name, arguments);
    }

private:
    Answer answer;
};

struct Describe {
    std::string operator()(std::monostate) const { return "null"; }
    std::string operator()(int64_t number) const { return fmt::format("{}L", number); }
    std::string operator()(const std::string& text) const { return "'" + text + "'"; }
    // "a.b.AdListener" becomes "AdListener". A name without a dot stays whole, as rfind then gives
    // npos, and npos + 1 wraps to 0.
    std::string operator()(const BridgeRef& object) const {
        return object ? object->ClassName().substr(object->ClassName().rfind('.') + 1) : "null";
    }
    std::string operator()(const auto& value) const { return fmt::to_string(value); }
};

}  // namespace

BridgeRef RecordingPlugin::Object(const std::string& className) {
    // The object holds a plain pointer to the plugin, which must therefore outlive it.
    return std::make_shared<Anything>(className, [this](const std::string& method, const BridgeArguments& arguments) {
        Lines described;
        for (const BridgeValue& argument : arguments) {
            // Only an object can match here: a text ends with its closing quote, even one that
            // reads 'Listener'. So std::get finds a BridgeRef.
            if (described.emplace_back(std::visit(Describe(), argument)).ends_with("Listener"))
                listener = std::get<BridgeRef>(argument);
        }
        calls.push_back(fmt::format("{}({})", method, fmt::join(described, ", ")));
        // A method without an entry gets a default value, which operator[] also adds to `answers`.
        return answers[method];
    });
}

void RecordingPlugin::RegisterSingleton(const std::string& className) {
    answers["getInstance"] = Object("Instance");
    Bridge::Register(Object(className));
}

void RecordingPlugin::CallBack(const std::string& method, const BridgeArguments& arguments) const {
    // The thread holds its own copy of the handle, so the listener stays alive even if the call
    // leads to a new one being stored. The join keeps the arguments, captured by reference, valid
    // throughout.
    std::thread([&, target = listener] { target->Invoke(method, arguments); }).join();
}

BridgeRef RecordingPlugin::Echo(std::map<std::string, BridgeValue> exceptions) {
    // The map is copied into the object, which needs no plugin to live on.
    return std::make_shared<Anything>("Echo", [exceptions](const std::string& method, const BridgeArguments&) {
        return exceptions.contains(method) ? exceptions.at(method) : method;
    });
}

}  // namespace game
