/*
 * Runs the store, and the game on top of it, on a real 1 MiB tmpfs that can be filled up or made
 * read-only. The first two tests start a town through the scenario driver, let it earn coins while
 * the disk takes no writes, then make the disk writable and compare the coins in play with those
 * read back from the file. The driver must be dropped before that reading, so that the file holds
 * all it is going to get. The last test opens a damaged store directly in a read-only folder.
 * Without the mount, the fixture skips them all.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <string>

#include "app/driver/ScenarioDriver.h"
#include "app/driver/ScriptCommand.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PrefStore.h"

namespace bt {
namespace {

namespace fs = std::filesystem;

// A real filesystem of 1 MiB, mounted for the test and gone after it. Only root can make one.
class SmallDisk {
  public:
    SmallDisk() {
        // mkdtemp puts the real name in place of the X's, so it needs a string it can write to.
        std::string pattern = (fs::temp_directory_path() / "bt-small-disk-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) return;
        path_ = pattern;
        if (geteuid() == 0 && mount("tmpfs", path_.c_str(), "tmpfs", 0, "size=1m,mode=0700") == 0)
            mounted_ = true;
    }
    ~SmallDisk() {
        // The folder can be removed only once nothing is mounted on it. The error code keeps
        // remove_all from throwing out of the destructor.
        if (mounted_) umount(path_.c_str());
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    [[nodiscard]] bool mounted() const { return mounted_; }
    // A folder of its own, beside the filler, so that freeing the disk never touches the saves.
    [[nodiscard]] fs::path saves() const { return path_ / "saves"; }

    // Takes every byte that is left.
    void Fill() {
        // Whole blocks go in first, until one fails. Flushing after each makes the failure show at
        // once instead of staying in the stream's buffer.
        std::ofstream filler(path_ / "filler", std::ios::binary);
        const std::string block(4096, 'f');
        while (filler.write(block.data(), block.size())) filler.flush();
        // The failed write leaves the stream in an error state that would block the single bytes
        // which fill what a whole block could not.
        filler.clear();
        for (int i = 0; i < 4096 && filler.put('f'); ++i) filler.flush();
        struct statvfs room {};
        ASSERT_EQ(statvfs(path_.c_str(), &room), 0);
        ASSERT_EQ(room.f_bavail, 0u) << "the disk is not full";
    }
    void Free() { fs::remove(path_ / "filler"); }
    void MakeReadOnly() { Remount(true); }
    void MakeWritable() { Remount(false); }

  private:
    void Remount(bool readOnly) {
        // A remount flips only the read-only flag and keeps the files that are there.
        ASSERT_EQ(mount("tmpfs", path_.c_str(), "tmpfs", MS_REMOUNT | (readOnly ? MS_RDONLY : 0),
                        "size=1m,mode=0700"),
                  0)
            << std::strerror(errno);
    }
    fs::path path_;
    bool mounted_ = false;
};

// The town with all four buildings producing, played by the driver.
class SmallDiskTest : public ::testing::Test {
  protected:
    // Declared before the driver and so destroyed after it, which means the driver is gone when
    // the disk is unmounted.
    SmallDisk disk;
    std::unique_ptr<ScenarioDriver> driver;

    void SetUp() override {
        if (!disk.mounted())
            GTEST_SKIP() << "needs root to mount a 1 MiB tmpfs for a real full disk";
    }
    void Play(const std::string& script) {
        // A failed ASSERT leaves only Play; the calling test goes on, though it is marked as
        // failed.
        for (const ScriptCommand& command : ReadScript(script))
            ASSERT_TRUE(driver->Step(command)) << script;
    }
    void StartTown() {
        // Drop an earlier driver before calling this: the new one is built before the assignment
        // would destroy the old.
        ScenarioDriver::Options options;
        options.dataDir = disk.saves();
        driver = std::make_unique<ScenarioDriver>(options);
        ASSERT_TRUE(driver->Begin());
        Play("prefs set Novice 1\n");
        // For Bread this sets both BreadBuild and BreadBuilds to "true".
        for (const char* build : {"Bread", "Hamburger", "Cheese", "Sugar"})
            Play(std::string("prefs set ") + build + "Build \"true\"\nprefs set " + build +
                 "Builds \"true\"\n");
        Play("scene 1\n");
    }
    [[nodiscard]] static int Earned() { return PlayerPrefs::GetInt("Coin", 0); }
    // Opens a store of its own and closes it again at once, so it sees what reached the file,
    // whereas Earned asks the running game.
    [[nodiscard]] int Kept() const { return PrefStore::Open(disk.saves())->GetInt("Coin", 0); }
    [[nodiscard]] uintmax_t LogSize() const {
        std::error_code absent;
        // A missing log counts as empty; file_size itself would return the largest uintmax_t for
        // it.
        const uintmax_t size = fs::file_size(disk.saves() / "prefs.db-wal", absent);
        return absent ? 0 : size;
    }
};

TEST_F(SmallDiskTest, TheTownPlaysOnAFullDiskAndEveryCoinIsSavedOnceThereIsRoom) {
    StartTown();
    Play("wait 120\n");
    // Checkpointed and cut back: the log never grows towards the megabytes it reached before.
    EXPECT_LE(LogSize(), 160u * 1024);
    testing::internal::CaptureStderr();
    disk.Fill();
    Play("wait 120\n");
    const int whileFull = Earned();
    const SaveProblem problem = PlayerPrefs::saveProblem();
    disk.Free();
    Play("wait 2\n");
    EXPECT_EQ(PlayerPrefs::saveProblem(), SaveProblem::None);
    // Read while the driver still lives, since dropping it ends the game that PlayerPrefs serves.
    const int earned = Earned();
    driver.reset();
    testing::internal::GetCapturedStderr();
    const int kept = Kept();
    std::cout << "[ figures  ] full disk for 120 s in a town of four buildings: problem "
              << static_cast<int>(problem) << ", coins " << whileFull
              << " earned by its end; at quit " << kept << " kept of " << earned << " earned\n";
    // Without this, a town that earned nothing would pass the comparison below with 0 against 0.
    EXPECT_GT(whileFull, 0);
    EXPECT_EQ(kept, earned);
}

TEST_F(SmallDiskTest, AStartOnADiskThatTakesNoWritesPlaysFromMemoryAndSavesLater) {
    // Each case names a way to block the disk and the way to undo it, as member pointers, so both
    // run through the same steps.
    struct Case {
        const char* name;
        SaveProblem problem;
        void (SmallDisk::*block)();
        void (SmallDisk::*unblock)();
    };
    for (const Case& c :
         {Case{"full disk", SaveProblem::DiskFull, &SmallDisk::Fill, &SmallDisk::Free},
          Case{"read-only folder", SaveProblem::CannotWrite, &SmallDisk::MakeReadOnly,
               &SmallDisk::MakeWritable}}) {
        SCOPED_TRACE(c.name);
        StartTown();
        Play("wait 5\n");
        const int before = Earned();
        driver.reset();
        // Makes sure the coins are in the file before the disk is blocked, so the blocked start
        // has something to load.
        ASSERT_EQ(Kept(), before);

        testing::internal::CaptureStderr();
        (disk.*c.block)();
        StartTown();
        EXPECT_EQ(PlayerPrefs::saveProblem(), c.problem);
        EXPECT_EQ(Earned(), before);
        Play("wait 5\n");
        // The coins must go on growing although none of them can be written yet.
        EXPECT_GT(Earned(), before);
        (disk.*c.unblock)();
        Play("wait 2\n");
        EXPECT_EQ(PlayerPrefs::saveProblem(), SaveProblem::None);
        const int earned = Earned();
        driver.reset();
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(Kept(), earned);
    }
}

TEST_F(SmallDiskTest, ADamagedSaveInAReadOnlyFolderIsPlayedFromWhatItHoldsAndLeftAsItIs) {
    {
        // The block closes the store before its file is read and changed as raw bytes.
        auto store = PrefStore::Open(disk.saves());
        for (int i = 0; i < 40; ++i) store->SetInt("key" + std::to_string(i), i);
    }
    const fs::path file = disk.saves() / "prefs.db";
    // The 32 bytes changed below lie at offsets 7992 to 8023, in the last 200 bytes of the second
    // 4096-byte page; XOR with a nonzero value is sure to change each one.
    std::string bytes;
    {
        std::ifstream in(file, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    // Among the cells, which fill the page from its end.
    for (size_t i = 0; i < 32; ++i) bytes[2 * 4096 - 200 + i] ^= '\x5a';
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    // Only now, because the damaged bytes had to be written first.
    disk.MakeReadOnly();

    testing::internal::CaptureStderr();
    {
        const auto store = PrefStore::Open(disk.saves());
        EXPECT_EQ(store->saveProblem(), SaveProblem::CannotWrite);
        ASSERT_TRUE(store->damage());
        // Of the 40 keys saved, fewer than ten may be lost to the damage.
        EXPECT_GT(store->damage()->kept, 30u);
        EXPECT_EQ(store->GetInt("key0", -1), 0);
    }
    testing::internal::GetCapturedStderr();
    // The damage itself must still be there: the store may neither repair nor replace the file.
    std::ifstream in(file, std::ios::binary);
    EXPECT_TRUE(std::string(std::istreambuf_iterator<char>(in), {}) == bytes);
}

}  // namespace
}  // namespace bt
