#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "core/singletons/Singleton.h"
#include "engine/assets/Localization.h"

namespace game {

// Why the player's data could not be written, as the player is told it.
enum class SaveCause { NoSpace, ReadOnly, NoPermission, DiskError, Other };

// Tells the player that progress cannot be saved, the folder and why, once for each cause while writes keep failing,
// and once, in a toast, that progress is saved again when a write succeeds after that. Play goes on either way. What is
// to be said before the screens are up waits for them. Main thread only.
class SaveNotices : public Singleton<SaveNotices> {
public:
    // The texts asked for: the message with its folder {0} and its cause {1}, the note when it is over, and the
    // words of each cause.
    static const engine::TermAsk CannotSaveTerm;
    static const engine::TermAsk SavedAgainTerm;
    static engine::Asked<engine::TermAsk> CauseTerm(SaveCause cause);

    static SaveCause CauseOf(const std::error_code& error);
    // Why nothing could be written into the folder, found without writing into it; none when it can be.
    static std::optional<std::error_code> WhyUnwritable(const std::filesystem::path& folder);

    // A write into `folder` failed. The first failure of a cause is logged and told; the next of the same say nothing.
    void Failed(const std::filesystem::path& folder, const std::system_error& error);
    // A write succeeded: after failures, the player hears that progress is saved again.
    void Succeeded();
    // At start, before the menu: a folder that cannot be written is told as a failed write would be.
    void CheckFolder(const std::filesystem::path& folder);
    // The screens are up: what waited is shown, and from now on at once.
    void ScreensReady();

private:
    struct Message {
        std::string text;
        // On a notice that stays long enough to read a folder, rather than a toast.
        bool lasting;
    };
    void Tell(Message message);

    std::optional<SaveCause> told;
    bool screensReady = false;
    std::optional<Message> waiting;
};

}  // namespace game
