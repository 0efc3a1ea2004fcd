#include "core/saves/SaveDataMgr.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "core/saves/SaveNotices.h"
#include "core/saves/SaveVersion.h"
#include "core/utils/Tools.h"
#include "engine/crypto/Crypto.h"
#include "engine/system/Application.h"
#include "engine/system/Files.h"
#include "engine/system/Json.h"
#include "engine/system/JsonField.h"
#include "engine/system/Preferences.h"

namespace game {
namespace {

namespace fs = std::filesystem;

constexpr char EncryptedFlag = '1';
// Any other first character says the record is in the clear.
[[maybe_unused]] constexpr char ClearFlag = '0';
constexpr const char* TEMP_EXTENSION = ".temp";
constexpr const char* BACKUP_EXTENSION = ".backup";
// After a failed write the records wait this long in real time before the next try: a full or read-only disk is
// not asked again every frame.
constexpr double RetrySeconds = 5;
// The profile has a handful of records; a folder of more files is not the game's alone.
constexpr std::size_t MostKeptFiles = 16;

struct VersionListener {
    SaveDataMgr::VersionChange onSaveVersionChangeCB;
};

std::vector<fs::path> FilesBelow(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(entry);
    }
    return files;
}

std::optional<std::array<int, 3>> VersionParts(const std::string& version) {
    std::array<int, 3> parts{};
    int length = 0;
    const int read = std::sscanf(version.c_str(), "%9d.%9d.%9d%n", &parts[0], &parts[1], &parts[2], &length);
    if (read != 3 || (version[length] != '\0' && version[length] != '.')) return std::nullopt;
    return parts;
}

}  // namespace

void SaveDataMgr::Initialize(VersionChange onChange) {
    Service<VersionListener>().onSaveVersionChangeCB = std::move(onChange);
    Instance();
}

void SaveDataMgr::SetUp() {
    Object().KeepAcrossScenes();
    // From now on the preferences are written at the save points, with the records (Flush).
    Preferences::Hold(true);
    Config = SaveDataConfig::Load();
    AES_KEY = Config.AES_KSY;
    try {
        // A folder that cannot be made is told as a failed write; the records are made and played all the same.
        try {
            InitSaveDir();
        } catch (const std::system_error& error) {
            SaveNotices::Instance().Failed(ROOTPATH(), error);
        }
        KeepFiles();
        InitSaveVersion();
        JudgeSaveVersionChange(Service<VersionListener>().onSaveVersionChangeCB);
    } catch (const std::system_error& error) {
        Fatal(error.what());
    }
}

fs::path SaveDataMgr::SAVEPATH() {
    return Application::DataFolder() / "Save";
}

fs::path SaveDataMgr::BACKUPPATH() {
    return Application::DataFolder() / "BackUp";
}

void SaveDataMgr::InitSaveDir() {
    std::error_code made;
    fs::create_directories(ROOTPATH(), made);
    if (made) throw std::system_error(made, "cannot make the folder " + ROOTPATH().string());
}

std::string SaveDataMgr::AesEncrypt(const std::string& text, const std::string& key) {
    return Tools::AesEncrypt(text, key);
}

std::string SaveDataMgr::AesDecrypt(const std::string& text, const std::string& key) {
    return text.empty() ? "" : crypto::Decrypt(crypto::Cipher::Aes128, crypto::FromBase64(text), key);
}

std::string SaveDataMgr::Encipher(const SaveJsonData& record, const std::string& key) {
    Json json = Json::object();
    record.WriteFields(json);
    json["GetFileName"] = record.GetFileName();
    json["isFirstLoad"] = record.isFirstLoad;
    // What would be refused at the next start is not written: the file keeps the last record that can be read.
    const std::string text = json.dump();
    if (text.size() > JsonLimit::SaveRecord.bytes) {
        throw std::runtime_error(
            fmt::format("{} is left as it was: the record would be {} bytes long, more than the "
                        "{} that a save file may hold",
                        record.GetFileName(), Grouped(text.size()), Grouped(JsonLimit::SaveRecord.bytes)));
    }
    if constexpr (!isEnc) return ClearFlag + text;
    return EncryptedFlag + AesEncrypt(text, key);
}

void SaveDataMgr::Parse(std::string_view content, SaveJsonData& record) const {
    ReadRecord(Decipher(content, AES_KEY), record);
}

std::string SaveDataMgr::Decipher(std::string_view content, const std::string& key) {
    if (content.empty()) throw std::runtime_error("the file is empty");
    const std::string body(content.substr(1));
    return content[0] == EncryptedFlag ? AesDecrypt(body, key) : body;
}

void SaveDataMgr::ReadRecord(std::string_view text, SaveJsonData& record) {
    const Json json = ReadJson(text, JsonLimit::SaveRecord);
    if (!json.is_object()) JsonField(json).Refuse("an object");
    record.ReadFields(json);
    record.isFirstLoad = JsonField(json).Bool("isFirstLoad", false);
}

void SaveDataMgr::RealSaveData(const fs::path& folder, const SaveJsonData& record, const std::string& extension) const {
    if (record.GetFileName().empty()) return;
    Files::Write(folder / (record.GetFileName() + extension), EncryptData(record));
}

bool SaveDataMgr::ReadFile(SaveJsonData& record) const {
    if (record.GetFileName().empty()) return false;
    const fs::path file = FILEPATH(record.GetFileName());
    if (!fs::exists(file)) {
        // The file was there at start and has gone since: the record is as it was then, and is written back.
        if (const auto found = kept.find(record.GetFileName()); found != kept.end()) {
            try {
                Parse(found->second, record);
            } catch (const std::exception& error) {
                Fatal(fmt::format("{}: cannot read this save file ({}); removing it starts afresh", file.string(),
                                  error.what()));
            }
            record.SetDirty();
            return true;
        }
        // A write that was cut short may have left the whole record, or only its beginning.
        const fs::path leftover = file.string() + TEMP_EXTENSION;
        if (!fs::exists(leftover)) return false;
        try {
            Parse(Files::Read(leftover, LongestFile), record);
        } catch (const std::exception& error) {
            Log::Warning(fmt::format("{} is ignored: {}", leftover.string(), error.what()));
            return false;
        }
        fs::rename(leftover, file);
        return true;
    }
    try {
        Parse(Files::Read(file, LongestFile), record);
    } catch (const std::exception& error) {
        // The line names the file already.
        const auto* tooLong = dynamic_cast<const Files::FileTooLong*>(&error);
        Fatal(fmt::format("{}: cannot read this save file ({}); removing it starts afresh", file.string(),
                          tooLong ? tooLong->Reason() : error.what()));
    }
    return true;
}

SaveDataMgr::Record SaveDataMgr::Loaded(std::type_index type) const {
    const auto found = std::ranges::find(saveDataDic, type, [](const auto& entry) { return entry.first; });
    return found != saveDataDic.end() ? found->second : nullptr;
}

SaveDataMgr::Record SaveDataMgr::Load(std::type_index type, Record blank) {
    if (const Record loaded = Loaded(type)) return loaded;
    // After a damaged file nothing more is made: the run is ending, and is to change nothing.
    if (const std::string failure = FatalMessage(); !failure.empty()) Fatal(failure);
    Record record = blank;
    try {
        if (ReadFile(*record)) {
            onDisk.insert(record->GetFileName());
            kept.erase(record->GetFileName());
        } else {
            record = blank->GetDefault();
            record->isFirstLoad = true;
            WriteNow(*record);
        }
    } catch (const std::system_error& error) {
        Fatal(error.what());
    }
    return saveDataDic.emplace_back(type, record).second;
}

SaveDataMgr::Record SaveDataMgr::Import(std::type_index type, Record blank, const std::string& content) {
    if (content.empty()) {
        if (!Loaded(type)) Log::Error("Null SaveData Content & There is No Data Type " + TypeName(type));
        return Loaded(type);
    }
    Parse(content, *blank);
    std::erase_if(saveDataDic, [&](const auto& entry) { return entry.first == type; });
    saveDataDic.emplace_back(type, blank);
    RealSaveData(*blank);
    onDisk.insert(blank->GetFileName());
    return blank;
}

void SaveDataMgr::OnUpdate() {
    if (Time::RealSinceStart() >= nextTry) Flush(true);
}

void SaveDataMgr::OnDestroy() {
    // The last save point: what stays unsaved now is lost, and is said so where it can still be read.
    for (const std::string& unsaved : Flush(false)) Log::Error(unsaved);
    Preferences::Hold(false);
}

void SaveDataMgr::WriteNow(SaveJsonData& record) {
    try {
        RealSaveData(record);
        record.ResetDirty();
        if (!record.GetFileName().empty()) onDisk.insert(record.GetFileName());
        SaveNotices::Instance().Succeeded();
    } catch (const std::system_error& error) {
        record.SetDirty();
        SaveNotices::Instance().Failed(ROOTPATH(), error);
        nextTry = Time::RealSinceStart() + RetrySeconds;
    }
}

void SaveDataMgr::KeepFiles() {
    std::error_code failed;
    for (fs::directory_iterator entry(ROOTPATH(), failed), end; !failed && entry != end; entry.increment(failed)) {
        const fs::path file = entry->path();
        if (kept.size() >= MostKeptFiles || !entry->is_regular_file(failed)) continue;
        if (file.extension() == TEMP_EXTENSION) continue;
        try {
            kept[file.filename().string()] = Files::Read(file, LongestFile);
            onDisk.insert(file.filename().string());
        } catch (const std::exception&) {
            // Said when its record is read, if the game has one of that name.
        }
    }
}

bool SaveDataMgr::FilesGone() {
    return std::erase_if(onDisk, [](const std::string& name) {
               std::error_code unknown;
               return !fs::exists(FILEPATH(name), unknown) && !unknown;
           }) > 0;
}

std::vector<std::string> SaveDataMgr::Flush(bool tell) {
    const bool due = Preferences::Unsaved() ||
                     std::ranges::any_of(saveDataDic, [](const auto& entry) { return entry.second->IsDitty(); });
    // Only asked when something is to be written, and at the last save point: a folder deleted under the game
    // takes the whole profile back, or the next start would find only the record that happened to be due.
    const bool whole = (due || !tell) && FilesGone();
    if (whole) {
        Log::Warning(
            fmt::format("The save files in {} have gone: the whole profile is written again", ROOTPATH().string()));
        for (const auto& entry : saveDataDic) entry.second->SetDirty();
    }
    std::vector<std::string> unsaved;
    std::optional<std::pair<fs::path, std::system_error>> failure;
    bool wrote = false;
    const auto attempt = [&](const fs::path& file, const auto& write) {
        try {
            write();
            wrote = true;
        } catch (const std::system_error& error) {
            // Still due; the file on disk is the last one written whole.
            if (!failure) failure.emplace(file.parent_path(), error);
            unsaved.push_back(fmt::format("{} is not saved: {}", file.string(), error.what()));
        }
    };
    for (const auto& entry : saveDataDic) {
        const Record& record = entry.second;
        if (!record->IsDitty()) continue;
        try {
            attempt(FILEPATH(record->GetFileName()), [&] {
                RealSaveData(*record);
                record->ResetDirty();
                onDisk.insert(record->GetFileName());
            });
        } catch (const std::exception& error) {
            // A record that cannot be written as it is: trying again would give the same.
            record->ResetDirty();
            Log::Error(std::string("存档出错: ") + error.what());
        }
    }
    const auto writeVersion = [&] {
        attempt(FILEPATH(GetVersion()->GetFileName()), [&] {
            RealSaveData(*GetVersion());
            onDisk.insert(GetVersion()->GetFileName());
        });
    };
    if (whole) {
        writeVersion();
        for (const auto& [name, content] : kept) {
            if (name == GetVersion()->GetFileName()) continue;
            attempt(FILEPATH(name), [&] {
                Files::Write(FILEPATH(name), content);
                onDisk.insert(name);
            });
        }
    }
    if (Preferences::Unsaved()) {
        const fs::path preferences = Application::DataFolder() / "preferences.json";
        // The preferences wait for the records that went with them. Written alone, they must first find the
        // folder of the records taking a write, or a video would be counted while its gems, due a moment later,
        // are lost; the version record is the smallest to write.
        if (!failure && !wrote) writeVersion();
        if (!failure) {
            attempt(preferences, [] { Preferences::Save(); });
        } else {
            unsaved.push_back(
                fmt::format("{} is not saved: it waits for the save files that go with it", preferences.string()));
        }
    }

    nextTry = failure ? Time::RealSinceStart() + RetrySeconds : 0;
    if (!tell) return unsaved;
    if (failure) {
        SaveNotices::Instance().Failed(failure->first, failure->second);
    } else if (wrote) {
        SaveNotices::Instance().Succeeded();
    }
    return unsaved;
}

bool SaveDataMgr::BackUp() {
    try {
        // All are written before any takes its real name, so that a failure leaves the last backup whole.
        for (const auto& [type, record] : saveDataDic) RealSaveData(BACKUPPATH(), *record, BACKUP_EXTENSION);
        RealSaveData(BACKUPPATH(), *GetVersion(), BACKUP_EXTENSION);
        for (const fs::path& file : FilesBelow(BACKUPPATH())) {
            if (file.extension() == BACKUP_EXTENSION) fs::rename(file, fs::path(file).replace_extension());
        }
        return true;
    } catch (const std::exception& error) {
        Log::Error(error.what());
        return false;
    }
}

bool SaveDataMgr::LoadBackUp() {
    try {
        // All is read before anything is deleted.
        std::map<fs::path, std::string> restored;
        for (const fs::path& file : FilesBelow(BACKUPPATH())) {
            if (file.extension() == BACKUP_EXTENSION || file.extension() == TEMP_EXTENSION) continue;
            restored[ROOTPATH() / file.lexically_relative(BACKUPPATH())] = Files::Read(file, LongestFile);
        }
        if (restored.empty()) throw std::runtime_error(BACKUPPATH().string() + " holds no backup");
        ClearAllDataInRuntime(false);
        for (const auto& [file, content] : restored) Files::Write(file, content);
        return true;
    } catch (const std::exception& error) {
        Log::Error(error.what());
        Log::Error("加载备份存档失败！");
        return false;
    }
}

void SaveDataMgr::ClearAllDataInRuntime(bool containBackUp) {
    Instance().saveDataDic.clear();
    Instance().onDisk.clear();
    Instance().kept.clear();
    fs::remove_all(ROOTPATH());
    if (containBackUp) fs::remove_all(BACKUPPATH());
}

std::string SaveDataMgr::SAVE_DATA_VERSION() const {
    return Config.USE_YORN_VERSION ? Application::Version() : Config.SAVE_DATA_VERSION;
}

std::shared_ptr<SaveVersion> SaveDataMgr::GetVersion() {
    if (curVersionFile) return curVersionFile;
    const auto version = std::make_shared<SaveVersion>();
    if (!ReadFile(*version)) version->saveDataVersion = SAVE_DATA_VERSION();
    return curVersionFile = version;
}

void SaveDataMgr::InitSaveVersion() {
    // One that cannot be written now is written at the next start.
    if (!fs::exists(FILEPATH(SaveVersion().GetFileName()))) WriteNow(*GetVersion());
}

void SaveDataMgr::JudgeSaveVersionChange(const VersionChange& onChange) {
    SaveVersion stored;
    if (ReadFile(stored) && stored.saveDataVersion == SAVE_DATA_VERSION()) return;
    onChange(stored.saveDataVersion, SAVE_DATA_VERSION());
    stored.saveDataVersion = SAVE_DATA_VERSION();
    WriteNow(stored);
}

bool SaveDataMgr::VersionLessThan(const std::string& version, const std::string& reference) {
    const auto parts = VersionParts(version), referenceParts = VersionParts(reference);
    return parts && referenceParts && *parts < *referenceParts;
}

}  // namespace game
