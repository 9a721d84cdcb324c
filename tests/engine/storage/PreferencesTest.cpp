/*
 * Checks that saved values survive restarts, kills, damaged files, a full disk and a read-only
 * folder. The first fixture opens the store directly, with no engine, and runs the dangerous parts
 * in forked children, whose exit status tells the parent whether their checks passed. A folder
 * admits one user at a time, so a test closes the store before a child opens it and opens it again
 * to look at the outcome. The last fixture runs a whole engine to see when it saves unasked.
 */
#include "engine/storage/Preferences.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/platform/Files.h"
#include "engine/scene/Scenes.h"
#include "tests/support/EngineTest.h"

namespace fw {
namespace {

using namespace Preferences;
namespace fs = std::filesystem;

/// No engine, so that a test can fork.
class PreferencesTest : public testing::Test {
protected:
    PreferencesTest() { Open(mFolder); }
    ~PreferencesTest() override { Close(); }

    /// Runs `body` in a process of its own, which ends without any cleaning up.
    static pid_t Fork(const std::function<void()>& body) {
        // The parent gets the child's id back here; only the child goes on to run the body.
        const pid_t child = fork();
        if (child != 0) return child;
        body();
        // Skips destructors and exit handlers, so nothing is saved on the way out. A failed check
        // in the child turns into a nonzero status.
        _exit(HasFailure());
    }

    // Blocks until the child has ended. The result is the raw wait status, which is 0 only for a
    // normal exit with code 0.
    static int StatusOf(pid_t child) {
        int status = 0;
        waitpid(child, &status, 0);
        return status;
    }

    LogRecorder mLog;
    // Must stay ahead of the two paths below, which are built from it in order of declaration.
    TemporaryFolder mRoot;
    // The space and the signs ?, # and % would change meaning if the path were read as a URI
    // without escaping.
    fs::path mFolder = mRoot.Path() / "my saves?#%";
    fs::path mFile = mFolder / "save.db";
};

TEST_F(PreferencesTest, ValuesKeepTheirTypeAcrossARestart) {
    const std::string hostile = "'); DROP TABLE preferences; --";
    // The length is given because the text holds a zero byte, where a plain literal would end: 6
    // bytes for the two characters, then the zero and the "!".
    const std::string text("小马\0!", 8);
    SetInt("int", -7);
    SetFloat("float", 3);
    SetString("digits", "12");
    SetString("empty", "");
    SetString(hostile, text);
    SetInt("gone", 1);
    ASSERT_TRUE(Save());
    // No Save follows, so opening the folder again must itself write what is pending.
    Delete("gone");
    Open(mFolder);

    EXPECT_EQ(GetInt("int"), -7);
    EXPECT_EQ(GetFloat("float"), 3);
    EXPECT_EQ(GetString("empty", "fallback"), "");
    EXPECT_EQ(GetString(hostile), text);
    EXPECT_FALSE(Has("gone"));
    // A value of another type yields the fallback: the string "12" is not read as a number.
    EXPECT_EQ(GetInt("digits", 5), 5);
    EXPECT_EQ(GetInt("float", 5), 5);
    EXPECT_EQ(GetString("int", "fallback"), "fallback");

    DeleteAll();
    // This equals the value stored before DeleteAll, yet it must be written again and not be taken
    // for unchanged.
    SetInt("int", -7);
    Open(mFolder);
    EXPECT_EQ(GetInt("int"), -7);
    EXPECT_FALSE(Has("float"));
}

TEST_F(PreferencesTest, AnUnchangedValueWritesNothing) {
    SetInt("gems", 1);
    Save();
    // Writes are appended to this journal, so equal bytes before and after mean that nothing was
    // written.
    const std::string journal = Files::ReadBytes(mFile.string() + "-wal");
    SetInt("gems", 1);
    Save();
    EXPECT_EQ(Files::ReadBytes(mFile.string() + "-wal"), journal);
}

TEST_F(PreferencesTest, AKillKeepsEveryCompletedSaveAndNeverHalfOfOne) {
    for (const int savesBeforeKill : {1, 7, 40, 90}) {
        Close();
        int reports[2];
        ASSERT_EQ(pipe(reports), 0);
        const pid_t child = Fork([&] {
            Open(mFolder);
            for (int count = GetInt("first") + 1;; ++count) {
                SetInt("first", count);
                SetInt("second", count);
                // The count is reported only after Save has succeeded, so whatever the parent
                // reads is a completed save.
                if (!Save() || write(reports[1], &count, sizeof count) < 0) return;
            }
        });
        // The parent must give up its own writing end, or the draining loop below would never see
        // the end of the pipe.
        close(reports[1]);
        int completed = 0;
        for (int i = 0; i < savesBeforeKill; ++i)
            ASSERT_GT(read(reports[0], &completed, sizeof completed), 0);
        kill(child, SIGKILL);
        // Once the child is gone, the loop reads what is left in the pipe, so `completed` ends as
        // the last count reported and not just the one at which the kill was sent.
        EXPECT_TRUE(WIFSIGNALED(StatusOf(child)));
        while (read(reports[0], &completed, sizeof completed) > 0) continue;
        close(reports[0]);

        Open(mFolder);
        // The kill may fall between a Save and its report, so the stored count can be ahead of the
        // reported one but never behind it.
        EXPECT_GE(GetInt("first"), completed);
        EXPECT_EQ(GetInt("first"), GetInt("second"));
    }
    EXPECT_FALSE(mLog.Contains("damaged"));
}

TEST_F(PreferencesTest, EachDamagedFileIsKeptAsideUntouched) {
    // The file must reach past byte 8192, where the third case overwrites 4096 bytes; `replace`
    // throws if the position lies beyond the end.
    for (int i = 0; i < 500; ++i) SetString(std::to_string(i), "some text to fill several pages");
    Close();
    const std::string sound = Files::ReadBytes(mFile);
    const std::pair<const char*, std::string> damaged[] = {
        {"save.db.damaged", "this was never a save file"},
        {"save.db.damaged-2", sound.substr(0, sound.size() / 2)},
        {"save.db.damaged-3", std::string(sound).replace(8192, 4096, 4096, 'x')},
    };

    for (const auto& [name, bytes] : damaged) {
        Files::WriteAtomically(mFile, bytes);
        Open(mFolder);
        // A damaged file leads to an empty store that works at once, as the next lines show by
        // saving and reopening.
        EXPECT_FALSE(Has("1"));
        SetInt("gems", 3);
        Open(mFolder);
        EXPECT_EQ(GetInt("gems"), 3);
        Close();
    }
    for (const auto& [name, bytes] : damaged) EXPECT_TRUE(Files::ReadBytes(mFolder / name) == bytes) << name;
    EXPECT_EQ(mLog.Count("was damaged"), 3);
}

TEST_F(PreferencesTest, OnAFullDiskTheGameGoesOnAndTheNextSaveTriesAgain) {
    SetInt("old", 1);
    Close();
    const pid_t child = Fork([&] {
        Open(mFolder);
        // Writing past the size limit raises this signal, which ends the process by default; once
        // it is ignored, the write just fails.
        signal(SIGXFSZ, SIG_IGN);
        rlimit roomy{};
        getrlimit(RLIMIT_FSIZE, &roomy);
        // Only the soft limit drops to 0. The hard limit stays, so the child may raise the soft
        // one again.
        const rlimit full{0, roomy.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
        SetInt("gems", 50);
        // The second Save runs only if the first fails, so two log entries show that both were
        // tried.
        const bool saved = Save() || Save();
        setrlimit(RLIMIT_FSIZE, &roomy);

        EXPECT_FALSE(saved);
        EXPECT_EQ(mLog.Count("Cannot save"), 2);
        EXPECT_EQ(GetInt("gems"), 50);
        // Nothing was set since the failures, so this writes the value they left pending.
        EXPECT_TRUE(Save());
    });
    EXPECT_EQ(StatusOf(child), 0);
    Open(mFolder);
    EXPECT_EQ(GetInt("gems"), 50);
    EXPECT_EQ(GetInt("old"), 1);
}

TEST_F(PreferencesTest, AReadOnlyFolderStillGivesItsProgress) {
    SetInt("gems", 50);
    Close();
    constexpr uid_t kNobody = 65534;  // Root may write anywhere.
    const bool isRoot = geteuid() == 0;
    if (isRoot) {
        // The child will run as this user and must own the paths, both to open them and to change
        // their permissions.
        for (const fs::path& path : {mRoot.Path(), mFolder, mFile})
            ASSERT_EQ(chown(path.c_str(), kNobody, -1), 0);
    }
    const pid_t child = Fork([&] {
        ASSERT_TRUE(!isRoot || setuid(kNobody) == 0);
        fs::permissions(mFolder, fs::perms::owner_write, fs::perm_options::remove);
        Open(mFolder);
        EXPECT_EQ(GetInt("gems"), 50);
        SetInt("level", 2);
        EXPECT_FALSE(Save());
        EXPECT_TRUE(mLog.Contains("Cannot save"));
        fs::permissions(mFolder, fs::perms::owner_write, fs::perm_options::add);
        EXPECT_TRUE(Save());
    });
    EXPECT_EQ(StatusOf(child), 0);
    Open(mFolder);
    EXPECT_EQ(GetInt("gems"), 50);
    EXPECT_EQ(GetInt("level"), 2);
}

TEST_F(PreferencesTest, ASecondGameOnTheFolderIsRefused) {
    Close();
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t first = Fork([&] {
        Open(mFolder);
        // The byte is sent only once the folder is open, and the pause then keeps it open until
        // the kill.
        if (write(ready[1], "!", 1) == 1) pause();
    });
    close(ready[1]);
    char sign = 0;
    ASSERT_EQ(read(ready[0], &sign, 1), 1);
    close(ready[0]);

    EXPECT_THROW(Engine({.DataFolder = mFolder}), StartError);
    kill(first, SIGKILL);
    // The folder is free only when the process has really ended, hence the wait before the next
    // engine starts.
    StatusOf(first);
    EXPECT_NO_THROW(Engine({.DataFolder = mFolder}));
}

class AutomaticSaveTest : public EngineTest {
protected:
    bool IsOnDisk(std::string_view text) {
        // Looks for the raw text in the journal, which shows a save without opening the store a
        // second time.
        return Files::ReadBytes(mFolder.Path() / "save.db-wal").find(text) != std::string::npos;
    }
};

TEST_F(AutomaticSaveTest, AtASceneLoadInTheBackgroundAndOnQuitting) {
    Scenes::Register("Meadow", [] {});
    SetString("step", "loading");
    Step();
    EXPECT_FALSE(IsOnDisk("loading"));
    Scenes::Load("Meadow");
    Step();
    EXPECT_TRUE(IsOnDisk("loading"));

    SetString("step", "leaving");
    mEngine->SetInBackground(true);
    // No Step comes in between: going into the background must save before the call returns.
    EXPECT_TRUE(IsOnDisk("leaving"));

    SetString("step", "quitting");
    RestartEngine();
    EXPECT_EQ(GetString("step"), "quitting");
}

}  // namespace
}  // namespace fw
