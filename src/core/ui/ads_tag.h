/*
 * Names the advert placements and turns each into its text through a list in the same order.
 */
#pragma once

#include "engine/scene/fields.h"

namespace core {

/// The advert placements. Their names are keys of the advert rules and values of the advert events.
enum class eAdsTag {
    // For a button without a placement; `ButtonBase` reports nothing for it.
    none,
    banner_game,
    native_end,
    native_continue,
    inter_end,
    inter_die,
    inter_challenge_end,
    ad_reward_challengeUnlimit,
    ad_reward_game_gotAdsCount,
    ad_reward_weapon_levelup,
    ad_reward_diamond,
    ad_reward_diamond_airdrop,
    ad_reward_game_continue,
    ad_reward_game_challenge_continue,
    ad_reward_bonus,
    ad_reward_game_finish,
    ad_reward_game_trial,
    ad_reward_game_signin,
};

// The position is the only link to the enumerator, so a new placement goes to the same place in
// both lists. The argument's value is not used; its type picks the overload.
constexpr auto EnumNames(eAdsTag) {
    return engine::NameList("none", "banner_game", "native_end", "native_continue", "inter_end", "inter_die",
                            "inter_challenge_end", "ad_reward_challengeUnlimit", "ad_reward_game_gotAdsCount",
                            "ad_reward_weapon_levelup", "ad_reward_diamond", "ad_reward_diamond_airdrop",
                            "ad_reward_game_continue", "ad_reward_game_challenge_continue", "ad_reward_bonus",
                            "ad_reward_game_finish", "ad_reward_game_trial", "ad_reward_game_signin");
}

// `native_end` has the value 2 and so takes the third name.
constexpr std::string_view NameOf(eAdsTag tag) {
    return EnumNames(tag)[static_cast<size_t>(tag)];
}

}  // namespace core
