#include <gmock/gmock.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

#include "engine/system/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

fs::path LockOf(const fs::path& folder) {
    return folder.string() + ".lock";
}

// A process of its own that makes a folder of that name, says where, and waits to be killed.
class Holder {
public:
    explicit Holder(const std::string& name) {
        int ends[2];
        if (pipe(ends) != 0) throw std::runtime_error("no pipe");
        process = fork();
        if (process == 0) {
            const TempFolder folder(name);
            const std::string said = folder.Path().string() + "\n";
            if (write(ends[1], said.data(), said.size()) != static_cast<ssize_t>(said.size())) _exit(1);
            pause();
            _exit(0);
        }
        close(ends[1]);
        std::string said;
        for (char c; read(ends[0], &c, 1) == 1 && c != '\n';) said += c;
        close(ends[0]);
        path = said;
    }
    ~Holder() { Kill(); }

    void Kill() {
        if (process <= 0) return;
        kill(process, SIGKILL);
        waitpid(process, nullptr, 0);
        process = 0;
    }

    fs::path path;

private:
    pid_t process = 0;
};

TEST(TempFolderTest, TheFirstFolderOfANameInAProcessRemovesThoseWhoseProcessWasKilled) {
    // Of a name that no other test's folders begin with: the first folder of the name "brennock" in each process
    // that runs beside this one looks at every "brennock-..." lock, and holds it while it does, which would make the
    // one killed here look alive for that moment.
    const std::string name = "temp-folder-test-" + std::to_string(getpid());
    const auto backdate = [](const fs::path& folder) {
        fs::last_write_time(LockOf(folder), fs::file_time_type::clock::now() - std::chrono::minutes(2));
    };
    Holder killed(name), alive(name), justMade(name);
    ASSERT_TRUE(fs::is_directory(killed.path) && fs::is_directory(alive.path) && fs::is_directory(justMade.path));
    killed.Kill();
    backdate(killed.path);
    backdate(alive.path);
    // Its lock is as new as that of a process that has just made its file and not locked it yet.
    justMade.Kill();
    // As runs made them before there were locks.
    const fs::path unlocked = fs::temp_directory_path() / (name + "-older");
    fs::create_directory(unlocked);

    fs::path made;
    {
        const TempFolder next(name);
        made = next.Path();
        EXPECT_TRUE(fs::is_directory(made) && fs::exists(LockOf(made)));
        EXPECT_FALSE(fs::exists(killed.path));
        EXPECT_FALSE(fs::exists(LockOf(killed.path)));
        for (const fs::path& kept : {alive.path, LockOf(alive.path), justMade.path, LockOf(justMade.path), unlocked})
            EXPECT_TRUE(fs::exists(kept)) << kept;
    }
    EXPECT_FALSE(fs::exists(made));
    EXPECT_FALSE(fs::exists(LockOf(made)));

    alive.Kill();
    for (const fs::path& left : {alive.path, LockOf(alive.path), justMade.path, LockOf(justMade.path), unlocked})
        fs::remove_all(left);
}

}  // namespace
}  // namespace engine
