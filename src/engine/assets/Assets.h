#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/base/Callback.h"

namespace engine {

// A loaded asset, or null. Assets stay loaded for the whole run.
template <class T>
using Asset = std::shared_ptr<const T>;

// Loading by key. A kind of asset is any class with `static Asset<T> Load(const std::string& key)`, which throws
// when it cannot; the failure is then logged as one error and the asset is null. Main thread only.
namespace Assets {

// Whether the key names a place inside the resources folder: relative, and with no ".." among its parts. Keys come
// from content and tables, which are read as if anyone could have written them.
bool StaysInside(std::string_view key);
// Where the file of that key lies. Throws for a key that does not stay inside.
std::filesystem::path Path(const std::string& key);

// Thrown by a loader whose asset fails because another file is damaged, such as the rig it extends: the error names
// that file, and is logged once however many assets rest on it.
struct FileError : std::runtime_error {
    FileError(std::string file, const std::string& why) : std::runtime_error(why), file(std::move(file)) {}
    std::string file;
};

namespace detail {
using Loader = std::shared_ptr<const void> (*)(const std::string& key);
std::shared_ptr<const void> Get(std::type_index kind, const std::string& key, Loader load);
void CompleteInLaterFrame(Callback<> completion);
}  // namespace detail

// At once: for templates and for what the engine needs by itself.
template <class T>
Asset<T> Get(const std::string& key) {
    const auto load = [](const std::string& key) -> std::shared_ptr<const void> { return T::Load(key); };
    return std::static_pointer_cast<const T>(detail::Get(typeid(T), key, load));
}

// Completes in a later frame, first come first served; not at all when the callback's owner has died.
template <class T>
void Load(const std::string& key, Callback<Asset<T>> onDone) {
    detail::CompleteInLaterFrame({onDone.GetOwner(), [key, onDone] { onDone(Get<T>(key)); }});
}

}  // namespace Assets
}  // namespace engine
