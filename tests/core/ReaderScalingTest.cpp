#include <gmock/gmock.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "battle/map/SimpleTileMap.h"
#include "battle/map/plan/MapPlan.h"
#include "battle/map/plan/PlanPainter.h"
#include "core/bundles/BundleCheck.h"
#include "core/bundles/SceneHelper.h"
#include "core/files/FileManager.h"
#include "core/files/LanguageManager.h"
#include "core/pools/LightObjectPoolConfig.h"
#include "core/saves/SaveDataMgr.h"
#include "core/saves/example/TestData.h"
#include "data/tables/Tables.h"
#include "data/tables/TavoSummary.h"
#include "engine/animation/Clip.h"
#include "engine/animation/Rig.h"
#include "engine/assets/Localization.h"
#include "engine/render/Sprite.h"
#include "engine/render/text/Markup.h"
#include "engine/system/Files.h"
#include "engine/system/Json.h"
#include "engine/system/Preferences.h"
#include "engine/system/Settings.h"
#include "net/account/NetWorkUtil.h"
#include "net/account/Replies.h"
#include "net/server/RespData.h"
#include "net/store/PayNetwork.h"
#include "platform/account/LocalAccountServer.h"
#include "platform/account/LocalAccounts.h"
#include "support/EngineTest.h"

namespace game {
namespace {

namespace fs = std::filesystem;
// The processor time of this thread: a reader runs on the thread that asks, and the time that others' work on a
// busy machine takes from it is no part of its cost.
double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

constexpr const char* SaveKey = "0123456789abcdef";

// A text as long as a head, as many units as fit in `bytes` and a tail make, joined by a separator.
std::string Filled(std::size_t bytes, std::string_view head, const std::function<std::string(int)>& unit,
                   std::string_view tail, std::string_view separator = ",") {
    std::string text(head);
    for (int i = 0;; ++i) {
        const std::string next = (i == 0 ? "" : std::string(separator)) + unit(i);
        if (text.size() + next.size() + tail.size() > bytes) break;
        text += next;
    }
    return text += tail;
}

// One reader of outside data, the shape of input known to cost it most, and the length it reads at most.
struct Reader {
    std::string name;
    std::string shape;
    std::size_t limit;
    // An input of that shape at most so long.
    std::function<std::string(std::size_t bytes)> make;
    // Reads it as the game does; throws what the reader refuses.
    std::function<void(const std::string& input)> read;
    // Whether the reader takes the shape, or refuses it only once it has read it.
    bool taken = true;
};

std::string MapLayers(std::size_t bytes, int cellsEach) {
    return Filled(
        bytes, R"({"tiles":{)",
        [&](int i) {
            std::string cells;
            for (int c = 0; c < cellsEach; ++c) {
                const int at = i * cellsEach + c;
                cells += fmt::format(R"({}"{},{}":"floor")", c == 0 ? "" : ",", at % 81 - 40, at / 81 % 81 - 40);
            }
            return fmt::format(R"("L{0}":{{"name":"L{0}","x":0.5,"renderOrder":0,"havCollider":false,)"
                               R"("roomPos":{{"X":999.0,"Y":999.0}},"layer":0,"tiles":{{{1}}}}})",
                               i, cells);
        },
        "}}");
}

// A plan as close to square as its length allows: a line of settings, then rows from `row(index, width)`.
std::string Plan(std::size_t bytes, const std::function<std::string(int, int)>& row) {
    const std::string settings = "theme town\n\n";
    int width = 2;
    while (std::size_t(width + 2) * (width + 3) + settings.size() <= bytes) width += 2;
    std::string text = settings;
    int rows = 0;
    while (text.size() + 2 * (width + 1) <= bytes) {
        for (int twice = 0; twice < 2; ++twice) text += row(rows++, width) + "\n";
    }
    return text;
}

class ReaderScaling : public engine::EngineTest {
protected:
    void SetUp() override {
        ReplaceResource("config/LightObjectPoolConfig.json", "{}");
        OverrideSettings("{}");
        Restart();
    }

    struct Timed {
        double seconds = 0;
        std::optional<std::string> refusal;
    };
    struct Measure {
        Timed shorter, longer;
        // As the lengths of the two inputs are near eight to one, but not quite.
        double lengths = 8;
        double Ratio() const { return longer.seconds / shorter.seconds; }
        bool Linear() const { return Ratio() <= MostRatio / 8 * lengths; }
        // So far past the bound that no busy machine explains it: a reader of quadratic time shows 64.
        bool FarFromLinear() const { return Ratio() > 4 * MostRatio / 8 * lengths; }
    };

    static constexpr double MostRatio = 12;

    // The seconds of one read, the fastest of a few tries, as the others met a busy machine. A try reads again
    // until it has taken long enough to be measured well.
    static Timed Seconds(const Reader& reader, const std::string& input) {
#ifdef __SANITIZE_ADDRESS__
        // The sanitizer's own work makes a read several times as long and far steadier than others' work on the
        // machine does: one try is enough, and keeps the test's time in the checks short.
        constexpr int Tries = 1;
#else
        constexpr int Tries = 3;
#endif
        constexpr double ShortestTry = 0.02;
        Timed fastest{1e9, std::nullopt};
        for (int i = 0; i < Tries; ++i) {
            const double began = ThreadSeconds();
            int reads = 0;
            double seconds = 0;
            do {
                try {
                    reader.read(input);
                    fastest.refusal.reset();
                } catch (const std::exception& error) {
                    fastest.refusal = error.what();
                }
                ++reads;
                seconds = ThreadSeconds() - began;
            } while (seconds < ShortestTry);
            fastest.seconds = std::min(fastest.seconds, seconds / reads);
        }
        return fastest;
    }

    // Both inputs timed, again where the longer took somewhat too long: others' work on the machine can slow one
    // and not the other, but a reader that grows faster than its input is slow in every measure.
    static Measure Compare(const Reader& reader, const std::string& shorter, const std::string& longer) {
        constexpr int Measures = 3;
        Measure best;
        for (int i = 0; i < Measures; ++i) {
            const Measure measure{Seconds(reader, shorter), Seconds(reader, longer),
                                  double(longer.size()) / double(shorter.size())};
            if (i == 0 || measure.Ratio() < best.Ratio()) best = measure;
            if (best.Linear() || best.FarFromLinear()) break;
        }
        return best;
    }

    std::vector<Reader> Readers();
};

std::vector<Reader> ReaderScaling::Readers() {
    using namespace engine;
    const auto records = [](std::size_t bytes) {
        return Filled(
            bytes, R"({"test_field1":1,"test_field2":"list","test_field3":[)",
            [](int i) { return fmt::format(R"({{"tc_field":{}.5}})", i % 1000); }, "]}");
    };
    const auto members = [](std::string_view head, std::string_view tail) {
        return [head = std::string(head), tail = std::string(tail)](std::size_t bytes) {
            return Filled(
                bytes, head, [](int i) { return fmt::format(R"("k{}":"v")", i); }, tail);
        };
    };
    const fs::path mapFolder = FileManager::DYNAMIC_PATH() / FileManager::MAP_SUB_PATH;
    const fs::path pools = options.resourceFolder / "config/LightObjectPoolConfig.json";
    const fs::path settings = options.settingsFile;
    const auto write = [](const fs::path& file, const std::string& text) {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    };

    return {
        {"save record", "the example record with a list of many entries", JsonLimit::SaveRecord.bytes, records,
         [](const std::string& text) {
             TestData record;
             SaveDataMgr::ReadRecord(text, record);
         }},
        {"save file", "the example record with a list of many entries, enciphered", SaveDataMgr::LongestFile,
         [=](std::size_t bytes) {
             TestData record;
             SaveDataMgr::ReadRecord(records((bytes - 1) / 4 * 3 - 256), record);
             return SaveDataMgr::Encipher(record, SaveKey);
         },
         [](const std::string& file) {
             TestData record;
             SaveDataMgr::ReadRecord(SaveDataMgr::Decipher(file, SaveKey), record);
         }},
        {"preferences", "many keys", JsonLimit::Preferences.bytes, members("{", "}"),
         [=](const std::string& text) {
             write(Application::DataFolder() / "preferences.json", text);
             Preferences::Load();
         }},
        {"settings", "one setting of a long text", JsonLimit::Settings.bytes,
         [](std::size_t bytes) {
             return Filled(
                 bytes, R"({"bundle_url":")", [](int) { return "\\u00e9"; }, "\"}", "");
         },
         [=](const std::string& text) {
             write(settings, text);
             Settings::Load();
         }},
        {"config", "pools of many sets", JsonLimit::Config.bytes,
         [](std::size_t bytes) {
             return Filled(
                 bytes, R"({"ObjectLoaderType":"AddressablesLoader","preloadConfigs":[)",
                 [](int i) {
                     return fmt::format(R"({{"name":"P{}","space":"Common","autoPreload":false,)"
                                        R"("poolSets":[]}})",
                                        i);
                 },
                 "]}");
         },
         [=](const std::string& text) {
             write(pools, text);
             LightObjectPoolConfig::Load();
         }},
        {"map", "many layers of a few cells", JsonLimit::Map.bytes,
         [](std::size_t bytes) { return MapLayers(bytes, 2); },
         [](const std::string& text) { SimpleTileMap::FromJson(text); }},
        {"map", "layers of many cells", JsonLimit::Map.bytes,
         [](std::size_t bytes) { return MapLayers(bytes, 81 * 9); },
         [](const std::string& text) { SimpleTileMap::FromJson(text); }},
        {"map file", "many layers of a few cells, enciphered", (JsonLimit::Map.bytes + 8) / 3 * 4 + 4,
         [](std::size_t bytes) { return FileManager::Encryption(MapLayers(bytes / 4 * 3 - 64, 2)); },
         [=](const std::string& file) {
             fs::create_directories(mapFolder);
             write(mapFolder / "Map1", file);
             FileManager::GetData("Map1", {WholeRun(), [](const std::string& text) { SimpleTileMap::FromJson(text); }});
         }},
        {"plan", "a grid of roads, painted", MapPlan::LongestFile,
         [](std::size_t bytes) {
             return Plan(bytes, [](int row, int width) {
                 return row == 0 ? "ZH" + std::string(width - 2, '=') : std::string(width, '=');
             });
         },
         [](const std::string& text) { PaintPlan(MapPlan(text)); }},
        {"plan", "a room among many back doors", MapPlan::LongestFile,
         [](std::size_t bytes) {
             return Plan(bytes, [](int row, int width) {
                 const std::string rest(width - 3, row % 2 ? '1' : 'B');
                 switch (row) {
                     case 0: return "DZH" + std::string(width - 3, '.');
                     case 1: return "1MM" + rest;
                     case 2: return "BMM" + rest;
                     default: return std::string(width, row % 2 ? '1' : 'B');
                 }
             });
         },
         [](const std::string& text) { PaintPlan(MapPlan(text)); }, false},
        {"table", "many rows", 1 << 20,
         [](std::size_t bytes) {
             return Filled(
                 bytes, "ID,Coin,CoinProb,Electrical,ElectricalProb,Repair,RepairProb,DurTime\n",
                 [](int i) { return fmt::format("{},60,70,30,20,1,10,45", i + 1); }, "\n", "\n");
         },
         [](const std::string& text) { Airdrop().Read(text); }},
        {"list of tables", "a path of a long name", JsonLimit::Config.bytes,
         [](std::size_t bytes) {
             return Filled(
                 bytes, R"({"TavoObjectPosition":1,"TavoObjectsPath":["tables/)", [](int) { return "a"; }, R"(.csv"]})",
                 "");
         },
         [](const std::string& text) { TavoSummary{text}; }, false},
        {"texts", "many terms", 1 << 20,
         [](std::size_t bytes) {
             return Filled(
                 bytes, "term,en,zh\n", [](int i) { return fmt::format("T{},\"a \"\"b\"\"\",c", i); }, "\n", "\n");
         },
         [](const std::string& text) { Localization::ReadTerms(text); }},
        {"language table", "many keys", 1 << 20,
         [](std::size_t bytes) {
             return Filled(
                 bytes, "Key,Kind,Note,English,Chinese\n", [](int i) { return fmt::format("K{},Text,,a,b", i); }, "\n",
                 "\n");
         },
         [](const std::string& text) { LanguageManager::ReadTable(text); }},
        {"rig", "the most bones, one turned by many keys", JsonLimit::Rig.bytes,
         [](std::size_t bytes) {
             std::string bones;
             for (int i = 0; i < 128; ++i) bones += fmt::format(R"({}{{"name":"b{}"}})", i == 0 ? "" : ",", i);
             return Filled(
                 bytes,
                 R"({"pictures":"Cast/Boss101/","bones":[)" + bones +
                     R"(],"slots":[],"animations":{"idle":{"bones":{"b0":{"rotate":[)",
                 [](int i) { return fmt::format("[{:.2f},{}]", i * 0.01, i % 90); }, "]}}}}}");
         },
         [](const std::string& text) { Rig::Read("rigs/cast/scaling.json", text); }},
        {"clip", "a channel of many keys", JsonLimit::Clip.bytes,
         [](std::size_t bytes) {
             return Filled(
                 bytes, R"({"loop":true,"objects":{"":{"scale":[)",
                 [](int i) { return fmt::format("[{:.2f},1,1]", i * 0.01); }, "]}}}");
         },
         [](const std::string& text) { Clip::Read("clips/Scaling.json", text); }},
        {"picture list", "many pictures", JsonLimit::Picture.bytes,
         [](std::size_t bytes) {
             return Filled(
                 bytes, "{",
                 [](int i) {
                     return fmt::format(R"("Assets/Asset/P/{}.png":{{"size":[10.0,10.0],"pivot":[0.5,0.5],)"
                                        R"("density":1.0,"border":[0.0,0.0,0.0,0.0],"source":"ab"}})",
                                        i);
                 },
                 "}");
         },
         [](const std::string& text) { Sprite::ReadList(text); }},
        {"scene list", "many scenes", AssetBundles::SceneHelper::LongestFile,
         [](std::size_t bytes) {
             return Filled(
                 bytes, "buildinscenes\n", [](int i) { return fmt::format("Scenes/S{}.scene:true", i); }, "\n", "\n");
         },
         [](const std::string& text) { AssetBundles::SceneHelper::ReadList(text, "buildinscenes.bytes"); }},
        {"bundle version", "many bundles", AssetBundles::BundleInfo::LongestFile,
         [](std::size_t bytes) {
             return Filled(
                 bytes, "The bundles\nversion:1.4.0_12\n",
                 [](int i) { return fmt::format("b{}.bundle:3f2a9c1d7e5b4a6f8e2d1c0b9a8f7e6:12", i); }, "\n", "\n");
         },
         [](const std::string& text) { AssetBundles::BundleCheck::LoadBundleInfo(text); }},
        {"reply", "an object of many members", JsonLimit::Reply.bytes, members("{", "}"),
         [](const std::string& text) { ReadJson(text, JsonLimit::Reply); }},
        {"game server's reply", "data of many members", JsonLimit::Reply.bytes,
         members(R"({"code":0,"msg":"ok","data":{)", "}}"), [](const std::string& text) { RespData::Decode(text); }},
        {"gem report's reply", "data of many members", JsonLimit::Reply.bytes,
         members(R"({"code":0,"msg":"ok","data":{)", "}}"),
         [](const std::string& text) { PayNetwork::IsAccepted(text); }},
        {"account reply", "a user of many members", JsonLimit::Reply.bytes,
         members(R"({"code":0,"msg":"ok","data":{)", "}}"),
         [](const std::string& text) { NetWorkUtil::Read<Ret<UserInfoData>>(text, LogLevel::Info, "/cas/user/info"); }},
        {"account request", "a body of many members", platform::LocalAccountServer::LongestRequestBytes,
         members("{", "}"),
         [](const std::string& body) {
             platform::LocalAccounts accounts(Settings::TextNamed("client_id"), Settings::TextNamed("client_secret"));
             for (const std::string& path : platform::LocalAccounts::Paths()) accounts.Answer(path, body, "");
         }},
        {"markup", "many '<' and one '>'", 1 << 20, [](std::size_t bytes) { return std::string(bytes - 1, '<') + ">"; },
         [](const std::string& text) { ReadMarkup(text, {}); }},
    };
}

// Each reader at one eighth of its limit and at its limit: a reader whose time grows with its input's length
// takes eight times as long, and one that grows faster shows it long before the limit.
TEST_F(ReaderScaling, EveryReaderTakesTimeLinearInItsInputUpToItsLimit) {
    std::string table = "reader | shape | bytes | s at 1/8 | s at limit | ratio\n";
    for (const Reader& reader : Readers()) {
        SCOPED_TRACE(reader.name + ", " + reader.shape);
        const std::string least = reader.make(reader.limit / 64), eighth = reader.make(reader.limit / 8),
                          whole = reader.make(reader.limit);
        ASSERT_LE(whole.size(), reader.limit);
        EXPECT_GT(whole.size(), reader.limit - reader.limit / 64);
        // A reader that grows as the square of its input shows it at an eighth of its limit already, where it fails
        // in seconds rather than in the minutes that it would take at its limit. Short reads are swayed more by the
        // caches and the machine's load, so only the ratio at the limit is held to the bound.
        const Measure early{Seconds(reader, least), Seconds(reader, eighth),
                            double(eighth.size()) / double(least.size())};
        EXPECT_FALSE(early.FarFromLinear()) << early.shorter.seconds << " s, then " << early.longer.seconds << " s";
        if (early.FarFromLinear()) continue;
        const Measure late = Compare(reader, eighth, whole);
        EXPECT_EQ(!late.shorter.refusal, reader.taken) << late.shorter.refusal.value_or("taken");
        EXPECT_EQ(!late.longer.refusal, reader.taken) << late.longer.refusal.value_or("taken");
        EXPECT_TRUE(late.Linear()) << late.shorter.seconds << " s, then " << late.longer.seconds << " s";
        table += fmt::format("{} | {} | {} | {:.4f} | {:.4f} | {:.1f}\n", reader.name, reader.shape, whole.size(),
                             late.shorter.seconds, late.longer.seconds, late.Ratio());
    }
    std::printf("%s", table.c_str());
    TakeErrors();
}

}  // namespace
}  // namespace game
