/*
 * Finds files by resource path and keeps what was loaded from them. A lookup tries the contents
 * held in memory first and then the folders, from the front of the list. Loaded objects go through
 * Cached, which has one map per type, so the same path can stand for a different object in each
 * type. An entry stays until Provide replaces its path or ReleaseUnused finds it without other
 * holders.
 */
#include "engine/scene/resources.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "engine/base/error.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string FileName(std::string_view path, std::string_view extension) {
    return extension.empty() ? std::string(path) : fmt::format("{}.{}", path, extension);
}

// Joining a folder with an absolute path would drop the folder, hence the first test. The second
// compares whole path elements: "a..b" passes, while "a/../b" is refused even though it ends up
// inside.
bool StaysInside(const fs::path& relative) {
    return relative.is_relative() && std::ranges::find(relative, "..") == relative.end();
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& file) {
    const std::ifstream stream(file, std::ios::binary);
    if (!stream) return std::nullopt;
    std::ostringstream content;
    // An empty file sets the fail bit of `content`, but still gives an empty string and not
    // nullopt.
    content << stream.rdbuf();
    return std::move(content).str();
}

void Resources::AddFolder(fs::path folder) {
    auto& folders = Service<Resources>().mFolders;
    folders.insert(folders.begin(), std::move(folder));
}

void Resources::Provide(std::string_view path, std::string_view extension, std::string content) {
    Resources& self = Service<Resources>();
    self.mProvided[FileName(path, extension)] = std::move(content);
    // The cache knows no extensions, so the path is dropped for every type. Whoever holds the old
    // object keeps it, and the next load makes a new one.
    for (auto& [type, loaded] : self.mCache) loaded.erase(std::string(path));
}

std::optional<fs::path> Resources::Locate(const std::string& file) const {
    if (!StaysInside(file)) return std::nullopt;
    // With an error code, a folder that is missing or cannot be read counts as not having the
    // file, where the other overload would throw.
    std::error_code ignored;
    for (const fs::path& folder : mFolders)
        if (fs::is_regular_file(folder / file, ignored)) return folder / file;
    return std::nullopt;
}

bool Resources::Exists(std::string_view path, std::string_view extension) {
    const Resources& self = Service<Resources>();
    const std::string file = FileName(path, extension);
    return self.mProvided.contains(file) || self.Locate(file);
}

std::optional<std::string> Resources::TryRead(std::string_view path, std::string_view extension) {
    const Resources& self = Service<Resources>();
    const std::string file = FileName(path, extension);
    if (const auto provided = self.mProvided.find(file); provided != self.mProvided.end()) return provided->second;
    const auto located = self.Locate(file);
    return located ? ReadFile(*located) : std::nullopt;
}

std::string Resources::Read(std::string_view path, std::string_view extension) {
    if (auto content = TryRead(path, extension)) return std::move(*content);
    throw Error("{}: no such resource", FileName(path, extension));
}

std::shared_ptr<const Json> Resources::LoadJson(std::string_view path) {
    // The loader is a plain function pointer and cannot capture, so the path comes back to it as
    // `key`. The cast from void fits because the map was chosen by the same type.
    return std::static_pointer_cast<const Json>(Cached(typeid(Json), path, [](std::string_view key) -> Shared {
        return std::make_shared<const Json>(ParseJson(Read(key, "json"), FileName(key, "json")));
    }));
}

std::vector<std::string> Resources::List(std::string_view folder, std::string_view extension) {
    if (!StaysInside(folder)) return {};
    // The set sorts the paths and merges a file that several folders have. Files held only in
    // memory are not listed.
    std::set<std::string> paths;
    std::error_code ignored;
    // Under the root "assets", the file "assets/Effect/victory.json" is listed as
    // "Effect/victory", ready to be passed to a load.
    for (const fs::path& root : Service<Resources>().mFolders)
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, ignored))
            if (entry.path().extension() == FileName("", extension))
                paths.insert(entry.path().lexically_relative(root).replace_extension().generic_string());
    return {paths.begin(), paths.end()};
}

Resources::Shared Resources::Cached(std::type_index type, std::string_view path, Shared (*load)(std::string_view)) {
    auto& loaded = Service<Resources>().mCache[type];
    if (const auto found = loaded.find(path); found != loaded.end()) return found->second;
    // The load runs before anything is stored, so one that throws leaves no entry and is tried
    // again next time. It may load other resources meanwhile: inserting into a std::map leaves the
    // reference `loaded` valid.
    return loaded.emplace(path, load(path)).first->second;
}

void Resources::ReleaseUnused() {
    // A count of one is the cache's own. A resource held by another cached one may survive the
    // call that frees its holder, depending on which is visited first.
    for (auto& [type, loaded] : Service<Resources>().mCache)
        std::erase_if(loaded, [](const auto& entry) { return entry.second.use_count() == 1; });
}

}  // namespace engine
