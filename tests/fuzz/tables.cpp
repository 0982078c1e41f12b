// The configuration tables: rows split by "%-%" and a line feed, cells by "%^%". The first byte chooses the table
// that the rest is read as. A malformed row must raise an error that names the table and the row.
#include "core/config/tables.h"
#include "core/config/config_manager.h"
#include "core/text/string_template.h"
#include "fuzz_support.h"

namespace {

using namespace core;

template <class Row>
void Read(std::string_view name, std::string_view csv) {
    Row::SetSerializeCsv(std::string(csv));
    try {
        Row::Serialize();
    } catch (const engine::Error& error) {
        if (std::string_view(error.what()).find(std::string(name) + ", row ") == std::string_view::npos)
            fuzz::Broken("a table's error names the table and the row", error.what());
    }
    // What the game does with a table that has been read: look keys up.
    for (const Row* row : Row::Lis())
        if (Row::Tem(row->key) != row) fuzz::Broken("each row is found by its key", row->key);
    // The next input finds the other tables as the game has them.
    static const std::string real = ConfigManager::GetConfigText(name);
    Row::SetSerializeCsv(real);
}

template <class... Rows>
struct Tables {
    static constexpr size_t kCount = sizeof...(Rows);
    static void Read(size_t index, const char* const* names, std::string_view csv) {
        size_t i = 0;
        ((i++ == index ? ::Read<Rows>(names[i - 1], csv) : void()), ...);
    }
};

using All = Tables<ActivityChallengeRewardTemplate, ActivityChallengeTemplate, AITemplate, BloodGrooveTemplate,
                   CarStuffTemplate, CarTemplate, CharacterTemplate, CombKillTemplate, EmojiTemplate, GlobalTemplate,
                   HostTemplate, LevelInfoTemplate, MessageTemplate, SigninTemplate, SoundTemplate, SpecificTemplate,
                   StoreTemplate, StringTemplate, ThemeTemplate, UrgentTaskTemplate, WeaponTemplate>;
constexpr const char* kNames[] = {"ActivityChallengeRewardTemplate",
                                  "ActivityChallengeTemplate",
                                  "AITemplate",
                                  "BloodGrooveTemplate",
                                  "CarStuffTemplate",
                                  "CarTemplate",
                                  "CharacterTemplate",
                                  "CombKillTemplate",
                                  "EmojiTemplate",
                                  "GlobalTemplate",
                                  "HostTemplate",
                                  "LevelInfoTemplate",
                                  "MessageTemplate",
                                  "SigninTemplate",
                                  "SoundTemplate",
                                  "SpecificTemplate",
                                  "StoreTemplate",
                                  "StringTemplate",
                                  "ThemeTemplate",
                                  "UrgentTaskTemplate",
                                  "WeaponTemplate"};
static_assert(std::size(kNames) == All::kCount);

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    fuzz::Game& game = fuzz::Game::Get(false);
    // A table keeps every row that it ever made, for whoever holds one: start afresh now and then.
    static int runs = 0;
    if (++runs % 2000 == 0) game.Restart();
    ConfigManager::Initialize();
    All::Read(data[0] % All::kCount, kNames, fuzz::Text(data + 1, size - 1));
    return 0;
}
