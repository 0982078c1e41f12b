"""The ways to every screen. Each tour begins with a fresh install; a new screen is a line in one of them."""

import time

from .promotion import promotion_service

TOURS = []

SCHOOLED = {"Tutorial_LR1": 1, "Tutorial_T1": 1, "Tutorial_Trap": 1, "guide_challenge": 1}
NO_TRIAL_OFFER = {"LastWeaponTrialPopLevelIndex": 999}
RICH = {"CashCount": 128500, "DiamondCount": 2450, "Flag": 12}
CONSENT_STORE = {"app_tag": "Nuvra_an_hwgame"}


def tour(function):
    TOURS.append(function)
    return function


def opened(*weapons):
    return {f"WeaponOpenState_{weapon}": 1 for weapon in weapons}


def boot(game, level, store=None, remote=None):
    """No advert is to be had, so popups take their plain form, until a tour says otherwise."""
    game.install(SCHOOLED | NO_TRIAL_OFFER | {"LevelIndex": level} | (store or {}), remote)
    game.do("ads none", "boot")


@tour
def first_launch(game):
    game.install({})
    game.do("launch")
    game.shoot("splash", "logoNode", 1)
    game.do("boot")
    game.shoot("first home", "HomeLayer")
    game.start_run()
    game.shoot("lesson", "Tutorial1", 0)
    game.choose("GameSettingBtn")
    game.shoot("pause", "GameSetting")


@tour
def consent(game):
    game.install(CONSENT_STORE | {"channel": "android_oppo"})
    game.do("platform tracking", "boot")
    game.shoot("agreement", "MessageAgree")
    game.choose("MessageAgree/confirm")
    game.shoot("health notice", "healthTips", 4)
    game.shoot("tracking notice", "attNode")
    game.shoot("a store's home", "OppoEnter", 1.5)
    game.choose("HomeSettingBtn")
    game.shoot("a store's settings", "HomeSetting")
    game.choose("HomeSetting/privacy")
    game.shoot("privacy", "MessageBox")


@tour
def home(game):
    boot(game, 128, RICH | opened("BuzzSaw") | {"CarStuffsLevel_Plough": 99}, {"cheating": True})
    game.shoot("home", "HomeLayer")
    game.choose("FRItem")
    game.shoot("new weapon", "NewWeaponLayer")
    game.choose("NewWeaponLayer/CloseBtn", "SigninBtn")
    game.shoot("sign-in", "SigninPanel/get", 2)
    game.choose("SigninPanel/get", "SigninBtn")
    game.shoot("signed in", "remainingTimeCount")
    game.choose("SigninPanel/close", "HomeSettingBtn")
    game.shoot("settings", "HomeSetting")
    game.do(*["tap VersionLabel"] * 9)
    game.shoot("cheat mode", "CheatingSelectLevel")


@tour
def cross_promotion(game):
    with promotion_service() as url:
        game.install(SCHOOLED | NO_TRIAL_OFFER | {"LevelIndex": 12})
        game.do(f"promotion {url}", "boot")
        for _ in range(20):  # the network runs on the wall clock
            time.sleep(0.05)
            game.do("wait 0.05")
        game.leave_by("CarSceneBtn")
        game.leave_by("BackBtn")
        game.shoot("cross-promotion", "MoreGameNode/MoreGame")


@tour
def air_drop(game):
    boot(game, 3, remote={"attGiftpackEnable": True})
    game.do("wait 120")
    game.shoot("air drop", "giftTop", 0)
    game.choose("GameSceneAirdropGiftbox")
    game.shoot("gift pack", "ContentInfoBox/close")
    game.choose("ContentInfoBox/close")
    game.do("wait 126")
    game.choose("GameSceneAirdropGiftbox")
    game.shoot("air-drop diamonds", "DiamondAdsLayer/CloseBtn")


@tour
def gift_pack_reward(game):
    boot(game, 3, {"appTrackingTransparencyEnable": 1, "attGiftpackDisplayTimes": 1}, {"attGiftpackEnable": True})
    game.shoot("gift pack reward", "RewardBox")


@tour
def rating(game):
    game.install({"LevelIndex": 2}, {"ratingsGuide": True})
    game.do("platform rating", "boot")
    game.shoot("rate", "RatePanel", 2)


@tour
def trial(game):
    boot(game, 3, opened("RocketPod") | {"LastWeaponTrialPopLevelIndex": 0})
    game.shoot("trial offer", "TrialLayer/CloseBtn")
    game.choose("TrialBtn")
    game.shoot("no advert", "Tips", 0.4)
    game.do("ads rewarded")
    game.choose("TrialBtn")
    game.end_run("won")
    game.shoot("results", "NextBtn")
    game.choose("NextBtn")
    game.shoot("trial reminder", "TrialLayer/CloseBtn")


def gift(caption, level, button, store=None):
    def win_gift(game):
        boot(game, level, store)
        game.end_run("won")
        game.shoot(caption, f"FinishLayer/{button}", 2.5)

    tour(win_gift)


gift("weapon gift", 4, "AdsBtn", {"TrialWeaponFirstFree": 1})
gift("car gift", 7, "GNextBtn")
gift("cash gift", 4, "AdsBtn", opened("BuzzSaw", "TwinGuns", "Drill"))


@tour
def bonus_level(game):
    boot(game, 5)
    game.start_run()
    game.shoot("bonus level", "Tutorial1", 0)
    game.do("end won")
    game.shoot("bonus results", "DiamondAdsBtn", 3)


@tour
def death(game):
    boot(game, 13)
    game.start_run()
    game.shoot("urgent task", "UrgentTaskPanel", 0.3)
    game.do("autoplay 5")
    game.shoot("fight", "GameLayer", 0)
    game.do("end lost")
    game.shoot("death", "DieLayer", 2.5)
    game.do("ads rewarded")
    game.choose("DieLayer/AdsBtn")
    game.shoot("revived", "drag2Play")
    game.do("wait 1")
    game.end_run("lost")
    game.shoot("death, native advert", "DieLayer", 2.5)
    game.do("wait 60")
    game.end_run("won")
    game.shoot("results, native advert", "NextBtn")


@tour
def challenge(game):
    boot(game, 10, {"guide_challenge": 0})
    game.shoot("guide", "GuideLayer")
    game.choose("ChallengeBtn")
    game.shoot("challenge", "ChallengePanel")
    game.leave_by("ChallengePanel/challenge")
    game.shoot("challenge home", "challengeNode")
    for caption, adverts in (("challenge won", "none"), ("challenge won, native advert", "rewarded")):
        game.do(f"ads {adverts}")
        game.end_run("won")
        game.shoot(caption, "GameSceneChallengeResultPanel/confirm")
        game.leave_by("confirm")
    game.shoot("endless skill", "UnlimitLayer/CloseBtn")
    game.choose("UnlimitLayer/CloseBtn")
    game.end_run("lost")
    game.shoot("challenge lost", "nothanks")
    game.choose("continueNode/continue")
    game.do("wait 60")
    game.end_run("lost")
    game.shoot("challenge lost, native advert", "nothanks")
    game.choose("nothanks")
    game.shoot("challenge rewards", "getRewards", 1.5)


@tour
def challenge_car(game):
    boot(game, 10, {"isChallenging": 1, "challengeLevelIndex": 8})
    game.choose("ChallengeBtn")
    game.shoot("challenge under way", "ChallengePanel")
    game.leave_by("ChallengePanel/continue")
    game.choose("UnlimitLayer/CloseBtn")
    game.end_run("won")
    game.leave_by("confirm")
    game.choose("getRewards")
    game.shoot("challenge car", "rewardIcon")


@tour
def garage(game):
    store = {"CashCount": 1500, "DiamondCount": 3, "CarOpenState_H0002": 1}
    boot(game, 24, store | opened("SideSaw", "BuzzSaw", "RocketPod", "Dragon", "Radar"))
    game.leave_by("CarSceneBtn")
    game.shoot("garage", "WeaponLayer")
    game.choose("FRBtn", "WFR2/Bg")
    game.shoot("front weapons", "WFR2")
    game.choose("TBtn", "WT4/Bg")
    game.shoot("top weapons", "WT4")
    game.choose("WT4/BuyBtn")
    game.shoot("short of diamonds", "DiamondAdsLayer/CloseBtn")
    game.choose("DiamondAdsLayer/CloseBtn", "RightArrow")
    game.shoot("car for sale", "CAdsBtn")
    game.choose("RightArrow")
    game.shoot("closed car", "NameLabel")
    game.choose(*["RightArrow"] * 5)
    game.shoot("reward car", "NameLabel")


@tour
def car_to_claim(game):
    boot(game, 24, {"CarOpenState_H0002": 1, "GotAdsCount": 1})
    game.leave_by("CarSceneBtn")
    game.choose("RightArrow")
    game.shoot("car to claim", "CGotBtn")
