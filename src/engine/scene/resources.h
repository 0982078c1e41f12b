#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/base/json.h"
#include "engine/base/service.h"

namespace engine {

/// The game's files by resource path: "Effect/ITO/victory" with the extension "json" is assets/Effect/ITO/victory.json.
/// A path cannot lead out of the asset folders.
class Resources {
public:
    /// Files in a folder added later hide those of earlier ones.
    static void AddFolder(std::filesystem::path folder);
    /// A file held in memory, which hides one on disk.
    static void Provide(std::string_view path, std::string_view extension, std::string content);

    static bool Exists(std::string_view path, std::string_view extension);
    static std::optional<std::string> TryRead(std::string_view path, std::string_view extension);
    /// Raises an error that names the missing file.
    static std::string Read(std::string_view path, std::string_view extension);
    /// Parsed once and shared.
    static std::shared_ptr<const Json> LoadJson(std::string_view path);
    /// The sorted resource paths of the files with that extension in a folder and below it.
    static std::vector<std::string> List(std::string_view folder, std::string_view extension);

    /// Loaded once, by `static T T::Load(std::string_view path)`, and shared.
    template <class T>
    static std::shared_ptr<const T> Load(std::string_view path) {
        return std::static_pointer_cast<const T>(Cached(
            typeid(T), path, [](std::string_view key) -> Shared { return std::make_shared<const T>(T::Load(key)); }));
    }
    /// Forgets whatever nobody holds any more.
    static void ReleaseUnused();

private:
    using Shared = std::shared_ptr<const void>;
    static Shared Cached(std::type_index type, std::string_view path, Shared (*load)(std::string_view));
    std::optional<std::filesystem::path> Locate(const std::string& file) const;

    std::vector<std::filesystem::path> mFolders;
    std::map<std::string, std::string> mProvided;
    std::map<std::type_index, std::map<std::string, Shared, std::less<>>> mCache;
};

/// The whole file, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

}  // namespace engine
