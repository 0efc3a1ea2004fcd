/*
 * Drives the bundle downloader and the checks of bundle lists against a loopback server and files
 * in the test's data folder. A test writes the local files, serves a list with its bundles, and
 * lets Check start the remote check and Settle run frames until the manager is idle or paused. The
 * callbacks leave their news in result, finished and failures, which the test then compares with
 * the files on disk and the errors logged. A test that resumes a paused batch sets the new reply
 * first, then resets the current request and settles again.
 */
#include <gmock/gmock.h>

#include "core/bundles/BundleCheck.h"
#include "core/bundles/PathHelper.h"
#include "core/bundles/SceneHelper.h"
#include "core/bundles/Setting.h"
#include "core/bundles/Utils.h"
#include "engine/system/Files.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace game::AssetBundles {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using Reply = LoopbackServer::Reply;
using Status = BundleDownloadManager::Status;

// Serve puts this before a name, so replies are found only if the client asks under the same
// version and platform path.
constexpr const char* Folder = "/1_0_0_0/Android/";

// One line of a list: name, digest and size, then whatever more holds. Entry("a.zip", "packed",
// ":Compressed") ends in ":6:Compressed".
std::string Entry(const std::string& name, const std::string& content, const std::string& more = "") {
    return fmt::format("{}:{}:{}{}\n", name, Utils::GetMD5(content), content.size(), more);
}

class BundleTest : public EngineTest {
protected:
    void SetUp() override {
        // The server's address is known only at run time, so the setting is overridden here and
        // the restart follows it.
        OverrideSettings(fmt::format(R"({{"bundle_url": "{}"}})", server.Url()));
        Restart();
        BundleCheck::SetDownloadBundleErrorHandler(
            {WholeRun(), [this](BundleDownloadRequest& request) { failures.push_back(request.error()); }});
        // Frames pass much faster than the server answers.
        Setting::Current().RequestTimeOut = 1e9f;
    }

    // A later call for the same name replaces the reply, which is how tests mend or worsen a file
    // between two requests.
    void Serve(const std::string& name, Reply reply) { server.On(Folder + name, reply); }

    void Check(const std::string& entries) {
        Serve("bundleinfo.bytes", {"title\nversion:1.0.0_0\n" + entries});
        Check();
    }

    // Clears result and finished, so that a second check cannot pass on what the first one told.
    // The failures are kept and add up over a whole test.
    void Check() {
        result.reset();
        finished = false;
        BundleCheck::CheckUpdateFromRemote({WholeRun(), [this](BundleCheckResult told) { result = told; }},
                                           {WholeRun(), [this] { finished = true; }});
        Settle();
    }

    // A paused batch still counts as downloading, so without the test for Pause this loop would
    // not end after an error. The yield gives the server's side a chance to run between frames.
    void Settle() {
        while (Manager().isDownloading() && Manager().currentStatus != Status::Pause) {
            Step();
            std::this_thread::yield();
        }
    }

    static BundleDownloadManager& Manager() { return BundleDownloadManager::Instance(); }
    fs::path File(const std::string& name) const { return options.dataFolder / "Bundles" / name; }

    LoopbackServer server;
    // Empty until the check tells its result, so a check that tells nothing differs from each real
    // outcome.
    std::optional<BundleCheckResult> result;
    bool finished = false;
    std::vector<std::string> failures;
};

TEST_F(BundleTest, FetchesWhatDiffersAgainUntilItVerifiesAndThenFindsNothingToDo) {
    Files::Write(File("same"), "kept");
    Files::Write(File("changed"), "old");
    // The first reply does not match the listed digest, so the file is asked for again and the
    // second reply is taken.
    server.OnEach(std::string(Folder) + "changed", {{"garbled"}, {"new"}});
    Serve("maps/missing", {"fresh"});

    Check(Entry("same", "kept") + Entry("changed", "new") + Entry("maps/missing", "fresh"));
    EXPECT_EQ(result, BundleCheckResult::Succeed);
    EXPECT_TRUE(finished);
    EXPECT_EQ(Files::Read(File("changed")) + Files::Read(File("maps/missing")), "newfresh");
    // The 3 bytes of "new" and the 5 of "fresh"; the 7 garbled bytes are not left in the count.
    EXPECT_EQ(Manager().downloadbytes(), 8);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("local_md5:" + Utils::GetMD5("garbled"))));

    const std::size_t asked = server.Requests().size();
    Check();
    EXPECT_TRUE(finished);
    // The one request more is for the list itself: all three files now match it.
    EXPECT_EQ(server.Requests().size(), asked + 1);
}

TEST_F(BundleTest, PausesOnAnErrorOrAStallWithTheOldFileWholeAndGoesOn) {
    Files::Write(File("a"), "old");
    Serve("a", Reply::Status(500));
    Check(Entry("a", "all of it"));
    // A paused batch still holds the manager, so another batch is refused.
    EXPECT_FALSE(BundleDownloadManager::DownloadBundle({"other"}, {}));

    // The reply stops after 3 of its 9 bytes, which makes the stall.
    Serve("a", {"all of it", 200, 3});
    ASSERT_TRUE(BundleDownloadManager::ResetCurrentRequest());
    // The list, the request that got the 500 and the retry make three. The timeout is shortened
    // only once the retry has arrived, so that what times out is the stalled reply.
    ASSERT_TRUE(server.AwaitRequests(3));
    Setting::Current().RequestTimeOut = 5;
    Settle();
    EXPECT_THAT(failures, ElementsAre(HasSubstr("500"), "Request Time Out"));
    EXPECT_EQ(Files::Read(File("a")), "old");
    EXPECT_FALSE(finished);

    // Raised again before the retry, as frames run fast enough to time out a reply that is merely
    // on its way.
    Setting::Current().RequestTimeOut = 1e9f;
    Serve("a", {"all of it"});
    BundleDownloadManager::ResetCurrentRequest();
    Settle();
    EXPECT_TRUE(finished);
    EXPECT_EQ(Files::Read(File("a")), "all of it");
    EXPECT_EQ(TakeErrors().size(), 2u);
}

TEST_F(BundleTest, WhatCannotBePutInPlaceFailsBeforeTheOldFileIsTouched) {
    Serve("any", {"new"});
    Files::Write(File("packed"), "old");
    Files::Write(File("blocked"), "old");
    // A folder that stands where the temporary file belongs makes opening that file fail.
    fs::create_directory(File("blocked.temp"));
    const std::pair<UpdateBundle, const char*> cases[] = {
        {{.bundleName = "packed", .compressed = true}, "unpacked"},
        {{.bundleName = "blocked"}, "cannot open"},
        {{.bundleName = "../escaped"}, "leaves the asset folder"},
    };
    int told = 0;
    const auto mainThread = std::this_thread::get_id();
    for (auto [bundle, why] : cases) {
        bundle.SetUrl(server.Url(std::string(Folder) + "any"));
        // These bundles carry no digest to compare with, so the check is switched off and each
        // case fails for its own reason.
        bundle.EnableCheck(false);
        BundleDownloadManager::DownloadBundle(bundle, {}, {WholeRun(), [](float share) { EXPECT_EQ(share, 0); }});
        // Also the failure of the write, which is made on another thread, reaches the handler on this one.
        BundleDownloadManager::AddDownloadErrorHandler({WholeRun(), [&](BundleDownloadRequest&) {
                                                            EXPECT_EQ(std::this_thread::get_id(), mainThread);
                                                            ++told;
                                                        }});
        Settle();
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(why)));
        // Each case ends paused. Cancelling frees the manager for the next batch, and clearing the
        // handlers keeps an earlier one from counting the next failure again.
        BundleDownloadManager::CancleDownload();
        BundleDownloadManager::ClearDownloadErrorHandler();
    }
    EXPECT_EQ(told, 3);
    EXPECT_EQ(Files::Read(File("packed")) + Files::Read(File("blocked")), "oldold");
    EXPECT_FALSE(fs::exists(File("../escaped")));
}

TEST_F(BundleTest, ABatchOfUnknownSizeReportsNoProgress) {
    // Two of the ten bytes arrive and the rest is held back, so the download stays under way while
    // its progress is looked at.
    Serve("any", {"some bytes", 200, 2});
    UpdateBundle bundle{.bundleName = "any"};
    bundle.SetUrl(server.Url(std::string(Folder) + "any"));
    std::vector<float> shares;
    ASSERT_TRUE(
        BundleDownloadManager::DownloadBundle(bundle, {}, {WholeRun(), [&](float share) { shares.push_back(share); }}));
    ASSERT_TRUE(server.AwaitRequests(1));
    ASSERT_TRUE(WaitUntilInRealTime([] { return Manager().currentRequest->downloadSize() == 2; }));
    // One more frame after the bytes are in, so that progress is also reported with a part
    // received.
    Step();
    // Each also holds for an empty list, so there must be at least one report.
    ASSERT_FALSE(shares.empty());
    EXPECT_THAT(shares, testing::Each(0.0f));
    BundleDownloadManager::CancleDownload();
}

TEST_F(BundleTest, ABadVersionFileEndsTheCheck) {
    // Nothing is served yet, so the list itself is answered with 404.
    Check();
    EXPECT_EQ(result, BundleCheckResult::DownloadError);
    EXPECT_THAT(failures, ElementsAre("HTTP 404 Not Found"));
    // In turn: no digest, an empty line, a size that is no number, and two names that climb out of
    // the folder. The last stands behind "/ok", a line that is passed over as a comment.
    for (const char* entries : {"no colon\n", "\n", "a:1:many\n", "../Save/x:1\n", "/ok\nb/../../x:1\n"}) {
        Check(entries);
        EXPECT_EQ(result, BundleCheckResult::OtherError) << entries;
        EXPECT_FALSE(finished);
    }
    // One for the 404 and one for each of the five lists.
    EXPECT_EQ(TakeErrors().size(), 6u);
}

TEST_F(BundleTest, ADownloadTakesLittleMoreThanItsListedSize) {
    const Reply endless = Reply::Repeated(std::string(4096, 'x'), 0);
    Serve("bundleinfo.bytes", endless);
    Check();
    EXPECT_EQ(result, BundleCheckResult::DownloadError);

    Files::Write(File("a"), "old");
    // The bundle is not served yet, so this check pauses on a 404; the endless reply is then met
    // by the retry.
    Check(Entry("a", "new"));
    Serve("a", endless);
    ASSERT_TRUE(BundleDownloadManager::ResetCurrentRequest());
    Settle();
    EXPECT_EQ(Manager().currentStatus, Status::Pause);
    // The list may take 1048576 bytes. A bundle may take its listed size and 65536 more: 3 + 65536
    // = 65539 for "new".
    EXPECT_THAT(failures, ElementsAre("the reply is longer than 1048576 bytes", "HTTP 404 Not Found",
                                      "the reply is longer than 65539 bytes"));
    EXPECT_EQ(Files::Read(File("a")), "old");
    EXPECT_EQ(TakeErrors().size(), 3u);
}

// "...zip/x" unpacks to "../x".
TEST_F(BundleTest, AListNamingAPlaceOutsideTheFolderIsRefusedAsOneError) {
    // A leading "=" is a mark and not part of the name, so "=/x" names "/x"; "." names the folder
    // itself.
    for (const char* entries : {"...zip/x:1\n#OpenCompress\n", "../x:1\n", "a/../../x:1\n", "=/x:1\n", ".:1\n"}) {
        SCOPED_TRACE(entries);
        // Version 9.0.0_0 is newer than the 1.0.0_0 expected below, so it is the refusal and not
        // its age that keeps this list from serving.
        Files::Write(File("bundleinfo.bytes"), std::string("title\nv:9.0.0_0\n") + entries);
        Restart();
        EXPECT_NO_THROW(BundleCheck::CheckUpdateFromLocal({}));
        EXPECT_EQ(BundleCheck::Instance().localBundleInfo->buildVersion, "1.0.0_0");
        EXPECT_FALSE(fs::exists(File("bundleinfo.bytes")));
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("bundleinfo.bytes: line 3"), HasSubstr("leaves"))));
    }
}

TEST_F(BundleTest, TheExternalListServesUnlessItIsOlderOrDamaged) {
    ReplaceResource("config/bundleinfo.bytes", "title\nversion:1.5.0_0\n");
    // Newer than the packaged 1.5.0_0, older than it, and no version at all.
    const std::pair<const char*, const char*> cases[] = {
        {"title\nv:2.0.0_0", "2.0.0_0"}, {"title\nv:1.4.9_9", "1.5.0_0"}, {"title\nv:new", "1.5.0_0"}};
    for (const auto& [external, version] : cases) {
        Files::Write(File("bundleinfo.bytes"), external);
        Restart();
        EXPECT_EQ(BundleCheck::Instance().localBundleInfo->buildVersion, version);
    }
    EXPECT_FALSE(fs::exists(File("bundleinfo.bytes")));
    // Only the damaged list is an error; an older one is passed over without a word.
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(BundleTest, TheLocalCheckLooksAtRawFilesTooAndFollowsTheCheckMode) {
    // Lines may end in "\r\n", and of two entries with one name the first counts, so this list
    // holds two bundles.
    BundleCheck::Instance().localBundleInfo = BundleCheck::LoadBundleInfo(
        "title\r\nv:1.0.0_0\r\n#OpenCompress\n#total_file_size:9\n" + Entry("a.zip", "packed", ":Compressed") +
        Entry("a.zip", "ignored") + Entry("=a", "raw"));
    EXPECT_EQ(BundleCheck::Instance().localBundleInfo->totalFileSize, 9);
    EXPECT_EQ(BundleCheck::GetUpdateListByLocal().size(), 2u);

    Files::Write(File("a.zip"), "packed");
    // "war" is as long as "raw" but has another digest, so one bundle is still listed here and
    // none once the check goes by length.
    Files::Write(File("a"), "war");
    EXPECT_THAT(BundleCheck::GetUpdateListByLocal(), ElementsAre(testing::Field(&UpdateBundle::compressed, true)));
    Setting::Current().bundleCheckMode = Setting::BundleCheckMode::FILE_LENGTH;
    EXPECT_FALSE(BundleCheck::CheckUpdateFromLocal({WholeRun(), [this] { finished = true; }}));
    EXPECT_TRUE(finished);
}

TEST_F(BundleTest, ScenesCountAsBuiltInUntilAListSaysOtherwise) {
    SceneHelper::Init();
    EXPECT_TRUE(SceneHelper::isBuildInSceneByName("Any"));
    // The case of the truth word does not matter, and the first entry for a name stands:
    // "Main:False" does not undo the TRUE above it.
    Files::Write(File("buildinscenes.bytes"), "title\nScenes/Main.scene:TRUE\nScenes/Extra.scene:false\nMain:False\n");
    SceneHelper::Init();
    // The folder and the extension play no part, so another path to a Main scene finds the same
    // entry.
    EXPECT_TRUE(SceneHelper::isBuildInSceneByPath("Other/Main.scene"));
    EXPECT_FALSE(SceneHelper::isBuildInSceneByName("Extra") || SceneHelper::isBuildInSceneByName("Any"));
}

TEST(BundleUtilsTest, DigestsDropLeadingZerosAndSizesGetTheirUnit) {
    // The full digest starts with "0cc1"; the leading zero is dropped, which leaves 31 digits.
    EXPECT_EQ(Utils::GetMD5("a"), "cc175b9c0f1b6a831c399e269772661");
    EXPECT_EQ(Utils::GetMD5(""), "");
    EXPECT_EQ(Utils::FormatBytesUnit(1023, "0.00"), "1023B");
    // 1536 / 1024 = 1.5, shown with two decimals by "F2", while "0.##" below drops decimals that
    // are zero.
    EXPECT_EQ(Utils::FormatBytesUnit(1536, "F2"), "1.50KB");
    EXPECT_EQ(Utils::FormatBytesUnit(3.0f * (1 << 30), "0.##"), "3GB");
}

}  // namespace
}  // namespace game::AssetBundles
