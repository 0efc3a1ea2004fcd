#include "core/saves/SaveNotices.h"

#include <sys/statvfs.h>
#include <unistd.h>

#include "core/ui/UIManager.h"
#include "engine/assets/Localization.h"
#include "engine/render/text/Markup.h"
#include "screens/common/UISaveNotice.h"
#include "screens/common/UIToast.h"

namespace game {
namespace {

// In the order of SaveCause.
constexpr std::array<std::string_view, 5> CauseNames{"no_space", "read_only", "no_permission", "disk_error", "other"};

const engine::TermAsk Cause{"Save/cause_{0}",
                            0,
                            "says why progress cannot be saved",
                            {"the causes of a failed save", [] { return engine::FillsOf(CauseNames); }}};

}  // namespace

const engine::TermAsk SaveNotices::CannotSaveTerm{"Save/cannot_save", 2,
                                                  "tells that progress cannot be saved, in which folder and why"};
const engine::TermAsk SaveNotices::SavedAgainTerm{"Save/saved_again", 0, "tells that progress is saved again"};

engine::Asked<engine::TermAsk> SaveNotices::CauseTerm(SaveCause cause) {
    return Cause(CauseNames[static_cast<std::size_t>(cause)]);
}

SaveCause SaveNotices::CauseOf(const std::error_code& error) {
    if (error.category() != std::generic_category() && error.category() != std::system_category()) {
        return SaveCause::Other;
    }
    switch (error.value()) {
        case ENOSPC:
        case EDQUOT: return SaveCause::NoSpace;
        case EROFS: return SaveCause::ReadOnly;
        case EACCES:
        case EPERM: return SaveCause::NoPermission;
        case EIO: return SaveCause::DiskError;
        default: return SaveCause::Other;
    }
}

std::optional<std::error_code> SaveNotices::WhyUnwritable(const std::filesystem::path& folder) {
    if (access(folder.c_str(), W_OK) != 0) return std::error_code(errno, std::generic_category());
    // The administrator may still write into the blocks that are kept back from everyone else.
    struct statvfs space {};
    if (statvfs(folder.c_str(), &space) == 0 && (geteuid() == 0 ? space.f_bfree : space.f_bavail) == 0) {
        return std::make_error_code(std::errc::no_space_on_device);
    }
    return std::nullopt;
}

void SaveNotices::Failed(const std::filesystem::path& folder, const std::system_error& error) {
    const SaveCause cause = CauseOf(error.code());
    if (told == cause) return;
    told = cause;
    Log::Error(std::string("存档出错: ") + error.what());
    const std::string why = Localization::Get(CauseTerm(cause));
    // The folder's name is the player's own, and is shown as it is, whatever signs it holds.
    Tell({Localization::Format(CannotSaveTerm, EscapeMarkup(folder.string()), why), true});
}

void SaveNotices::Succeeded() {
    if (!told) return;
    told.reset();
    Log::Info("Progress is saved again");
    // Told of nothing yet, the player has nothing to be told.
    if (!screensReady && waiting) return waiting.reset();
    Tell({Localization::Get(SavedAgainTerm), false});
}

void SaveNotices::CheckFolder(const std::filesystem::path& folder) {
    // A write of this start has failed already, and said why.
    if (told) return;
    if (const auto why = WhyUnwritable(folder)) {
        Failed(folder, std::system_error(*why, "cannot write into " + folder.string()));
    }
}

void SaveNotices::ScreensReady() {
    screensReady = true;
    if (waiting) Tell(*std::exchange(waiting, std::nullopt));
}

void SaveNotices::Tell(Message message) {
    if (!screensReady) {
        waiting = std::move(message);
        return;
    }
    if (message.lasting) return UISaveNotice::Show(message.text);
    // What was said before no longer holds.
    UIManager::Instance()->HideView<UISaveNotice>();
    UIToast::Show(message.text);
}

}  // namespace game
