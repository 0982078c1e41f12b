/*
 * Hands every table its raw text, choosing the resources of two of them by the player's language.
 * No row is parsed here: a table's first lookup calls in to have the texts loaded, then parses its
 * own. A reset repeats the choice and replaces all the texts.
 */
#include "core/config/config_manager.h"

#include "core/config/tables.h"
#include "core/text/string_template.h"
#include "engine/engine.h"
#include "engine/scene/resources.h"

namespace core {
namespace {

/// The resources of the two tables that differ by language.
struct Variants {
    std::string_view language;
    std::string_view combos;
    std::string_view texts;
};

// Serves every language word that has no entry below, such as "english".
constexpr Variants kDefaultVariants{"", "CombKillTemplate", "StringTemplate"};
constexpr Variants kVariants[] = {
    {"chinese", "CombKillTemplate_Chinese", "StringTemplate_Chinese"},
    {"chinesetraditional", "CombKillTemplate_ChineseTraditional", "StringTemplate_ChineseTraditional"},
    {"japanese", "CombKillTemplate", "StringTemplate_Japanese"},
    {"korean", "CombKillTemplate_Korean", "StringTemplate_Korean"},
};

Variants ChooseVariants() {
    std::string language = ToLower(Engine::Get().Settings().language);
    // Any word that contains "chinese" shrinks to just that before the converter sees it, so the
    // "chinesetraditional" entry is reached only when the converter returns that word.
    if (language.find("chinese") != std::string::npos) language = "chinese";
    // The answer is compared as it stands, so it has to be in lower case like the entries.
    if (const auto& convert = *ConfigManager::onLanguageConvert) language = convert(language);
    const auto found = std::ranges::find(kVariants, language, &Variants::language);
    return found != std::end(kVariants) ? *found : kDefaultVariants;
}

template <class Row>
void Load(std::string_view resource) {
    Row::SetSerializeCsv(ConfigManager::GetConfigText(resource));
}

}  // namespace

void ConfigManager::Initialize() {
    // The flag goes up before the work, so a table lookup made by the language converter returns
    // from here at once instead of starting a second load.
    if (std::exchange(*sInitialized, true)) return;
    const Variants variants = ChooseVariants();
    Load<ActivityChallengeRewardTemplate>("ActivityChallengeRewardTemplate");
    Load<ActivityChallengeTemplate>("ActivityChallengeTemplate");
    Load<AITemplate>("AITemplate");
    Load<BloodGrooveTemplate>("BloodGrooveTemplate");
    Load<CarStuffTemplate>("CarStuffTemplate");
    Load<CarTemplate>("CarTemplate");
    Load<CharacterTemplate>("CharacterTemplate");
    Load<CombKillTemplate>(variants.combos);
    Load<EmojiTemplate>("EmojiTemplate");
    Load<GlobalTemplate>("GlobalTemplate");
    Load<HostTemplate>("HostTemplate");
    Load<LevelInfoTemplate>("LevelInfoTemplate");
    Load<MessageTemplate>("MessageTemplate");
    Load<SigninTemplate>("SigninTemplate");
    Load<SoundTemplate>("SoundTemplate");
    Load<SpecificTemplate>("SpecificTemplate");
    Load<StoreTemplate>("StoreTemplate");
    Load<StringTemplate>(variants.texts);
    Load<ThemeTemplate>("ThemeTemplate");
    Load<UrgentTaskTemplate>("UrgentTaskTemplate");
    Load<WeaponTemplate>("WeaponTemplate");
}

void ConfigManager::Reset() {
    sInitialized = false;
    Initialize();
}

std::string ConfigManager::GetConfigText(std::string_view name) {
    return Resources::Read(name, "txt");
}

}  // namespace core
