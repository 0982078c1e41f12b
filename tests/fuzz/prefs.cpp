// The preference store's file, "prefs.json". Whatever it holds, the store starts: with the values that it can hold,
// with the good copy before it, or empty. What it then writes reads back the same.
#include <nlohmann/json.hpp>

#include <fstream>

#include "engine/base/strings.h"
#include "engine/store/prefs_file.h"
#include "fuzz_support.h"

namespace {

namespace fs = std::filesystem;

void Write(const fs::path& file, std::string_view content) {
    std::ofstream(file, std::ios::binary).write(content.data(), static_cast<std::streamsize>(content.size()));
}

std::string Describe(const engine::PrefsValues& values) {
    engine::Json json = engine::Json::object();
    for (const auto& [key, value] : values) json[key] = engine::ToJson(value);
    return json.dump(-1, ' ', true, engine::Json::error_handler_t::replace);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetLevel(engine::LogLevel::Error);
    return 0;
}

// The input is the file; after a NUL, the copy before it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const engine::TempFolder folder;
    const std::string_view input = fuzz::Text(data, size);
    const size_t split = input.find('\0');
    for (const auto& entry : fs::directory_iterator(folder.Path())) fs::remove(entry.path());
    Write(folder.Path() / "prefs.json", input.substr(0, split));
    if (split != input.npos) Write(folder.Path() / "prefs.json.bak", input.substr(split + 1));

    engine::PrefsFile file(folder.Path());
    const engine::PrefsValues values = file.Load();
    file.Save(values);
    if (file.IsDamaged()) fuzz::Broken("a save leaves the file good", Describe(values));
    const engine::PrefsValues again = engine::PrefsFile(folder.Path()).Load();
    if (again != values) fuzz::Broken("what is saved reads back the same", Describe(values) + "\n" + Describe(again));
    return 0;
}
