/*
 * Finds assets by kind and key in a store that lives as long as the Library service, and loads
 * those not yet there. A load that throws leaves nothing in the store, so the next request for
 * that key runs the loader again; the set of reported names keeps the log from filling up.
 * Completions wait in a queue that Library drains in the Completions phase of a frame.
 */
#include "engine/assets/Assets.h"

#include <algorithm>
#include <deque>
#include <map>
#include <unordered_set>

#include "engine/base/Faults.h"
#include "engine/base/Frame.h"
#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "engine/base/Time.h"
#include "engine/system/Application.h"

namespace engine {
namespace {

struct Library : Tracked {
    struct Request {
        std::int64_t frame;
        Callback<> completion;
    };

    Library() { Frame::On(Phase::Completions, {this, &Library::Complete}); }

    void Complete() {
        // Requests are appended with the frame count of the moment, so the oldest stands in front
        // and the loop can stop at the first that is not older than this frame. A completion that
        // asks for another load thus queues it for a later frame and cannot keep the loop running.
        while (!requests.empty() && requests.front().frame < Time::FrameCount()) {
            const Callback<> completion = std::move(requests.front().completion);
            requests.pop_front();
            Guarded("a load completion", completion);
        }
    }

    std::map<std::type_index, std::unordered_map<std::string, std::shared_ptr<const void>>> loaded;
    std::deque<Request> requests;
    std::unordered_set<std::string> reported;
};

}  // namespace

// Judged by the parts of the key alone: "a/../b" is refused although it would end up inside, while
// "a..b" passes.
bool Assets::StaysInside(std::string_view key) {
    const std::filesystem::path relative(key);
    return !relative.has_root_path() && std::ranges::none_of(relative, [](const auto& part) { return part == ".."; });
}

std::filesystem::path Assets::Path(const std::string& key) {
    if (!StaysInside(key)) throw std::runtime_error(fmt::format("{:?} leads out of the resources folder", key));
    return Application::ResourceFolder() / key;
}

std::shared_ptr<const void> Assets::detail::Get(std::type_index kind, const std::string& key, Loader load) {
    auto& ofKind = Service<Library>().loaded[kind];
    if (const auto found = ofKind.find(key); found != ofKind.end()) return found->second;
    try {
        // The right side of an assignment is evaluated first, so the entry is made after the
        // loader returns: a throw leaves no null entry behind, and the loader may itself load
        // other assets of this kind.
        return ofKind[key] = load(key);
    } catch (const FatalError&) {
        throw;
    } catch (const ContentFault& fault) {
        // Counted with the other faults of content, once a stretch of play, however often it is asked for again.
        Faults::Report("a load", fault);
        return nullptr;
    } catch (const Assets::FileError& error) {
        // Each damaged file is told of once, however many assets rest on it or ask for it again.
        if (Service<Library>().reported.insert(error.file).second) {
            Log::Error(fmt::format("Cannot load {}: {}", error.file, error.what()));
        }
        return nullptr;
    } catch (const std::exception& error) {
        if (Service<Library>().reported.insert(key).second)
            Log::Error(fmt::format("Cannot load {}: {}", key, error.what()));
        return nullptr;
    }
}

void Assets::detail::CompleteInLaterFrame(Callback<> completion) {
    Service<Library>().requests.push_back({Time::FrameCount(), std::move(completion)});
}

}  // namespace engine
