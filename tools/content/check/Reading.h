#pragma once

#include <functional>
#include <optional>
#include <string>

#include "content/check/Sources.h"

namespace game::check {

// Runs the game's own readers and turns whatever they refuse into the check's one line: an exception, a fatal
// message or an error in the log, with its paths named as Sources names them. Later refusals are let be.
class Reading {
public:
    explicit Reading(Sources sources);
    ~Reading();
    Reading(const Reading&) = delete;

    // Runs `work`. Throws Refusal when it throws, ends the run, or logs an error. A line of the game's that names
    // no file is put after the file of `key`, the resource that `work` reads.
    // `reword` may put a line of the game's in the check's own words, FILE and all, where the game's names the
    // wrong file or no line.
    using Reword = std::function<std::optional<std::string>(const std::string& line)>;
    void Run(const std::string& key, const std::function<void()>& work, const Reword& reword = {}) const;
    // Throws Refusal "FILE: REASON" for the resource `key`.
    [[noreturn]] void Refuse(const std::string& key, const std::string& reason) const;
    // The key's file as the check names it.
    std::string Name(const std::string& key) const { return sources.Name(key); }
    // A folder of the sources as the check names it.
    std::string SourceFolder(const std::string& folder) const { return sources.SourceFolder(folder); }
    // The line with its paths named as the check names them.
    std::string Rewrite(const std::string& line) const { return sources.Rewrite(line); }

    // The key of the picture that a line of the asset library's says is not there, if it says so.
    static std::optional<std::string> MissingPicture(const std::string& line);
    // The term that a line of the texts' says no file gives, if it says so.
    static std::optional<std::string> MissingTerm(const std::string& line);

private:
    [[noreturn]] void Throw(const std::string& key, const std::string& line, const Reword& reword) const;

    Sources sources;
    std::shared_ptr<std::optional<std::string>> logged;
};

}  // namespace game::check
