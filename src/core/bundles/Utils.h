#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The updater's digests, versions and small text helpers.
namespace game::AssetBundles::Utils {

// Version files write each byte of a digest without its leading zero, and no digest at all for no bytes.
std::string GetMD5(std::string_view bytes);
// Throws for a missing file.
std::string GetFileMD5(const std::filesystem::path& file);
// 0 for a missing file.
std::int64_t GetFileSize(const std::filesystem::path& file);
// `format` gives the decimals: "0.00" always two, "0.##" up to two, "F1" one.
std::string FormatBytesUnit(float bytes, std::string_view format);

// A version such as "1.4.0_12".
struct VersionStruct {
    // Throws for any other shape.
    static VersionStruct From(std::string_view text);
    // By the first part that differs.
    bool LessThan(const VersionStruct& other) const;

    int v1 = 0, v2 = 0, v3 = 0, build = 0;
};
bool VersionLessThan(std::string_view a, std::string_view b);

std::vector<std::string> Split(std::string_view text, char separator);
// The lines of a list after its first, which is only a title.
std::vector<std::string> LinesAfterTitle(std::string_view text);
// Throws unless all of the text is one number that fits.
template <class Integer>
Integer ParseInteger(std::string_view text);

}  // namespace game::AssetBundles::Utils
