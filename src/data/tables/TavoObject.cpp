/*
 * Turns an asset key into a filled summary or table, or stops with the file's path and the reason.
 * The stem of the key decides the class, the file and its extension.
 */
#include "data/tables/TavoObject.h"

#include "core/Prelude.h"
#include "data/tables/Tables.h"
#include "data/tables/TavoSummary.h"
#include "engine/system/Files.h"

namespace game {
namespace {

// Far longer than any table the game ships, and still read in a moment.
constexpr std::size_t LongestTable = 1 << 20;

}  // namespace

std::shared_ptr<const TavoObject> TavoObject::Load(const std::string& key) {
    // The key's folder and extension are dropped: "a/b/Door.x" gives "Door", which is read from
    // tables/Door.csv.
    const std::string objectName = std::filesystem::path(key).stem().string();
    const bool isSummary = objectName == TavoSummary::ObjectName;
    const std::filesystem::path file = Assets::Path("tables/" + objectName + (isSummary ? ".json" : ".csv"));
    try {
        const std::string text = Files::Read(file, LongestTable);
        if (isSummary) return std::make_shared<TavoSummary>(text);
        const std::shared_ptr<TavoTable> table = MakeTable(objectName);
        if (!table) throw std::runtime_error("the summary lists it, but the game has no table of that name");
        table->Read(text);
        return table;
    } catch (const Files::FileTooLong& error) {
        Fatal(fmt::format("{}: {}", file.string(), error.Reason()));
    } catch (const std::system_error& error) {
        // This handler must stand before the one for std::exception, which would take system
        // errors too. The code's message is the bare reason, without the context that what() may
        // add.
        Fatal(fmt::format("{}: {}", file.string(), error.code().message()));
    } catch (const std::exception& error) {
        Fatal(fmt::format("{}: {}", file.string(), error.what()));
    }
}

}  // namespace game
