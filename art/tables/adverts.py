"""When adverts may show. A remote parameter file replaces these rules whole."""


def _from_level(level, **more):
    return {"state": 1, "open_level": level, **more}


# The button of a rewarded placement that is not listed here never works.
REWARDED = (
    "challengeUnlimit game_gotAdsCount weapon_levelup diamond diamond_airdrop game_continue game_challenge_continue "
    "bonus game_finish game_trial game_signin"
)

RULES = {
    "Banner": _from_level(3),
    "ad_inter": _from_level(4, interval=60),
    "ad_native": _from_level(4, interval=45),
    **{f"ad_reward_{placement}": _from_level(1) for placement in REWARDED.split()},
    "GameController": {"AdsBtnShowTime": 1.5},
    "attDialogState": True,
    "attPictureState": True,
}
