#pragma once

#include <map>
#include <set>

#include "core/saves/SaveDataConfig.h"
#include "core/saves/SaveJsonData.h"
#include "core/singletons/MonoSingleton.h"
#include "engine/system/Json.h"

namespace game {

class SaveVersion;

// The only way to read and write save records. Each is one enciphered file in the data folder's "Save"; dirty
// records are written in the next frame and at shutdown. A failed write leaves the old file and the record due:
// it is tried again a few seconds later, and at shutdown, and the player is told (SaveNotices). The preferences
// are written with the records, after them, and only once the "Save" folder has taken a write: what one act
// changes in both, such as a video counted and its gems, is kept on disk as a whole or not at all. A record file
// gone from under the game (the folder deleted) has the whole profile written back at the next save point, rather
// than the one record then due. Main thread only.
//
//     const auto settings = SaveDataMgr::Instance().LoadData<SettingData>();
//     settings->mute = true;
//     settings->SetDirty();
class SaveDataMgr : public MonoSingleton<SaveDataMgr> {
public:
    using VersionChange = Callback<const std::string& /*old*/, const std::string& /*current*/>;

    // The version is checked when the manager is made, so the callback comes too late for one that already exists.
    static void Initialize(VersionChange onChange);

    // The same record for the rest of the run: from its file, or the first-run default. A damaged file ends the
    // run (FatalError) and stays as it is.
    template <class T>
    std::shared_ptr<T> LoadData() {
        return std::static_pointer_cast<T>(Load(typeid(T), std::make_shared<T>()));
    }
    // Replaces the record by the one in `content`, the text of a record file, and writes it at once. An empty text
    // changes nothing; a malformed one throws.
    template <class T>
    std::shared_ptr<T> LoadData(const std::string& content) {
        return std::static_pointer_cast<T>(Import(typeid(T), std::make_shared<T>(), content));
    }
    // Marks the record dirty, if it is loaded.
    template <class T>
    void SaveData() {
        if (const Record record = Loaded(typeid(T))) record->SetDirty();
    }

    // Reads a record's JSON text, as its file holds it once deciphered, into `record`: the one way every record
    // is read. Throws when the text or a member is damaged, or past the limits of a save record.
    static void ReadRecord(std::string_view text, SaveJsonData& record);
    // A record file as it lies on disk: its flag, then the body, which the flag '1' says is enciphered under `key`
    // and any other flag says is in the clear. Gives the record's JSON text; throws for an empty file and for a
    // body that is no Base64 or does not decipher under the key.
    static std::string Decipher(std::string_view content, const std::string& key);
    // A record file is its flag and the Base64 of the enciphered JSON, which is at most one cipher block longer: a
    // file past this cannot hold a record the reader would take, and is refused before it is read whole.
    static constexpr std::size_t LongestFile = 1 + 4 * ((JsonLimit::SaveRecord.bytes + 16 + 2) / 3);

    // The text of the record's file.
    std::string EncryptData(const SaveJsonData& record) const { return Encipher(record, AES_KEY); }
    // The text of a record's file under `key`, as Decipher reads it. Throws, and so writes nothing, for a record
    // longer than a save file may hold.
    static std::string Encipher(const SaveJsonData& record, const std::string& key);
    // These write at once, and throw on a failure.
    void RealSaveData(const SaveJsonData& record) const { RealSaveData(ROOTPATH(), record, ""); }
    void RealSaveData(const std::filesystem::path& folder, const SaveJsonData& record,
                      const std::string& extension) const;

    // The loaded records and the version go to, and come back from, the data folder's "BackUp".
    bool BackUp();
    bool LoadBackUp();
    static void ClearAllDataInRuntime(bool containBackUp);

    std::shared_ptr<SaveVersion> GetVersion();
    std::string SAVE_DATA_VERSION() const;
    void InitSaveVersion();
    void JudgeSaveVersionChange(const VersionChange& onChange);
    // By the first of three parts that differs; false when either is malformed.
    static bool VersionLessThan(const std::string& version, const std::string& reference);

    // An empty input gives the empty text.
    static std::string AesEncrypt(const std::string& text, const std::string& key);
    static std::string AesDecrypt(const std::string& text, const std::string& key);

    static std::filesystem::path SAVEPATH();
    static std::filesystem::path BACKUPPATH();
    static std::filesystem::path ROOTPATH() { return SAVEPATH(); }
    static std::filesystem::path FILEPATH(const std::string& name) { return ROOTPATH() / name; }
    static std::filesystem::path BACKUPFILEPATH(const std::string& name) { return BACKUPPATH() / name; }
    static void InitSaveDir();

private:
    using Record = std::shared_ptr<SaveJsonData>;

    void SetUp() override;
    void OnUpdate() override;
    void OnDestroy() override;

    // Writes what is due. Gives a line for each file left unsaved; `tell` says the outcome to the player.
    std::vector<std::string> Flush(bool tell);
    void KeepFiles();
    // Whether a record file that this run found, read or wrote has gone since. Those gone are forgotten, so that one
    // disappearance is found once.
    bool FilesGone();
    // Writes at once; a failure is told, and leaves the record due.
    void WriteNow(SaveJsonData& record);
    Record Loaded(std::type_index type) const;
    Record Load(std::type_index type, Record blank);
    Record Import(std::type_index type, Record blank, const std::string& content);
    // False when there is no file.
    bool ReadFile(SaveJsonData& record) const;
    void Parse(std::string_view content, SaveJsonData& record) const;

    SaveDataConfig Config;
    // The key text of every record file, from the settings once the manager is made.
    std::string AES_KEY;
    // Records are always written enciphered.
    static constexpr bool isEnc = true;
    std::vector<std::pair<std::type_index, Record>> saveDataDic;
    // The names of the record files that this run has found, read or written.
    std::set<std::string> onDisk;
    // The files in the folder at start whose records are not loaded yet, by name: should the folder go, these are
    // written back as they were, and their records are read from here.
    std::map<std::string, std::string> kept;
    std::shared_ptr<SaveVersion> curVersionFile;
    // Real time of the next save point after a failed write; 0 while writes succeed.
    double nextTry = 0;
};

}  // namespace game
