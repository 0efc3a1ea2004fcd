/*
 * Locates map and data files, reads and writes them, and passes their text through the cipher.
 * GetValidPath looks for a written copy at each call, so a file saved there is picked up by the
 * next read. GetData gives its callback plain text, while LoadData passes on cipher text that
 * Declassify can open. SaveData enciphers by itself and so expects plain text.
 */
#include "core/files/FileManager.h"

#include "core/files/EncryptionTool.h"
#include "engine/system/Application.h"
#include "engine/system/Files.h"
#include "engine/system/Json.h"
#include "engine/system/Settings.h"

namespace game::FileManager {
namespace {

constexpr const char* ShippedFolder = "Assets/StreamingAssets";

const SettingAsk DataKey{"data_key", "enciphers the data files and the design tables"};

// One key serves both directions, so a file enciphered under one data_key cannot be read under
// another.
std::string Key() {
    return Settings::Text(DataKey);
}

// FileType::None adds no subfolder, so GetValidPath then searches the two top folders themselves.
const char* SubPath(FileType type) {
    return type == FileType::Map ? MAP_SUB_PATH : type == FileType::Data ? DATA_SUB_PATH : "";
}

// The Base64 form of the cipher text of the longest map text that the map reader takes.
constexpr std::size_t LongestMapFile = (JsonLimit::Map.bytes + 8) / 3 * 4 + 4;

// Read now: the shipped folder is a plain folder here.
void LoadMap(const std::filesystem::path& file, const std::function<void(const std::string&)>& onDone) {
    // The limit leaves room for 8 bytes of cipher padding and for a last, partly filled Base64
    // group: 10 bytes of text would be allowed (10 + 8) / 3 * 4 + 4 = 28 characters.
    onDone(Files::Read(file, LongestMapFile));
}

}  // namespace

std::filesystem::path DYNAMIC_PATH() {
    return Application::DataFolder();
}

std::filesystem::path LOCAL_PATH() {
    return Assets::Path(ShippedFolder);
}

std::filesystem::path GetValidPath(const std::string& fileName, FileType type) {
    const std::filesystem::path written = DYNAMIC_PATH() / SubPath(type);
    // Existence alone decides. When neither copy exists, the shipped path is returned unchecked
    // and the read that follows fails.
    return (HasData(written, fileName) ? written : LOCAL_PATH() / SubPath(type)) / fileName;
}

void GetData(const std::string& fileName, const Callback<const std::string&>& onDone) {
    // Emptied first, so that a read that throws does not leave the previous file's text here.
    json.clear();
    const std::filesystem::path file = GetValidPath(fileName, FileType::Map);
    // The lambda holds references to locals and to onDone, which works because LoadMap calls it
    // before returning. A LoadMap that finished later would need copies.
    LoadMap(file, [&](const std::string& raw) {
        json = raw;
        onDone(EncryptionTool::DecryptString(json, Key(), file.string()));
    });
}

void LoadData(const std::string& fileName, const Callback<const std::string&>& onDone) {
    onDone(Files::Read(GetValidPath(fileName, FileType::Data)));
}

void SaveData(const std::filesystem::path& folder, const std::string& fileName, const std::string& text) {
    if (!std::filesystem::is_directory(folder)) throw std::runtime_error("there is no folder " + folder.string());
    Files::Write(folder / fileName, Encryption(text));
}

bool HasData(const std::filesystem::path& folder, const std::string& fileName) {
    return std::filesystem::exists(folder / fileName);
}

std::string Encryption(const std::string& text) {
    return EncryptionTool::EncryptString(text, Key());
}

std::string Declassify(const std::string& text) {
    return EncryptionTool::DecryptString(text, Key());
}

}  // namespace game::FileManager
