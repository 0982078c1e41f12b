#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

#include "core/util/km_helper.h"
#include "journeys/battle_journey.h"

namespace playtest {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

/// A disk that takes no more than a few bytes more in any file, for as long as it lives.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &mBefore);
        rlimit full = mBefore;
        full.rlim_cur = 16;
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &mBefore); }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit mBefore{};
};

/// The folder cannot be written while this lives. The superuser writes anywhere, so it gives up its right to pass
/// over permissions meanwhile; stepping down to another user would also shut it out of the game's own files wherever
/// they lie in a home that only it may read.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(fs::path folder) : mFolder(std::move(folder)) {
        fs::permissions(mFolder, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
        mOverride = SetOverride(false);
    }
    ~ReadOnlyFolder() {
        if (mOverride) SetOverride(true);
        fs::permissions(mFolder, fs::perms::owner_write, fs::perm_options::add);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

private:
    /// Turns the process's right to write past permissions on or off, and says whether it had it.
    static bool SetOverride(bool on) {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> sets{};
        if (syscall(SYS_capget, &header, sets.data()) != 0) throw Error("capget: {}", std::strerror(errno));
        constexpr uint32_t kBit = 1u << CAP_DAC_OVERRIDE;
        const bool had = (sets[0].effective & kBit) != 0;
        if (on && (sets[0].permitted & kBit) != 0) sets[0].effective |= kBit;
        if (!on) sets[0].effective &= ~kBit;
        if (syscall(SYS_capset, &header, sets.data()) != 0) throw Error("capset: {}", std::strerror(errno));
        return had;
    }

    fs::path mFolder;
    bool mOverride = false;
};

class StoreFaults : public BattleJourney {
protected:
    int CashOnDisk() const {
        const PrefsValues values = PrefsFile(mOptions.dataDir).Load();
        const auto cash = values.find("CashCount");
        return cash != values.end() ? std::get<int>(cash->second) : 0;
    }
    /// Takes the sign-in gift, and goes back to the home screen.
    void SignIn() {
        Choose("SigninBtn");
        Choose("SigninPanel/get");
        mGame->Until("HomeLayer");
        mGame->Wait(2);
    }
    void GoToTheGarageAndBack() {
        Choose("CarSceneBtn");
        ASSERT_TRUE(mGame->RunUntil([] { return Scenes::Current() == kCarScene && !*LoadingScene::Loading; }));
        Choose("BackBtn");
        mGame->Until("HomeLayer");
        mGame->Wait(2);
    }
};

TEST_F(StoreFaults, AFullDiskOrAReadOnlyFolderIsLoggedOnceAndTheGameGoesOnToSaveLater) {
    const int gift = SigninTemplate::Lis()[0]->coinRewardCount;
    const std::pair<const char*, std::function<std::shared_ptr<void>(const fs::path&)>> faults[] = {
        {"a full disk", [](const fs::path&) { return std::make_shared<FullDisk>(); }},
        {"a read-only folder", [](const fs::path& folder) { return std::make_shared<ReadOnlyFolder>(folder); }},
    };
    for (int round = 0; const auto& [name, impose] : faults) {
        SCOPED_TRACE(name);
        const fs::path data = mDataDir.Path() / std::to_string(++round);
        mOptions.dataDir = data;
        Relaunch();
        mGame->Boot();
        mGame->Wait(1);
        ASSERT_TRUE(fs::exists(data / "prefs.json"));
        {
            const std::shared_ptr<void> fault = impose(data);
            SignIn();
            EXPECT_THAT(mGame->Errors().Take(), ElementsAre(HasSubstr("could not be saved")));
            EXPECT_EQ(TextOf("TopTop/CashLabel"), KMHelper::KM(gift));
            GoToTheGarageAndBack();  // Each switch saves, and fails again.
            EXPECT_EQ(CashOnDisk(), 0);
        }
        EXPECT_THAT(mGame->Errors().Lines(), testing::IsEmpty()) << "one line for the whole run of failures";
        mGame->Wait(1.5f);
        EXPECT_EQ(CashOnDisk(), gift);
        Relaunch();
        mGame->Boot();
        EXPECT_EQ(Game().GetCashCount(), gift);
    }
}

}  // namespace
}  // namespace playtest
