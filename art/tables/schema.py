"""The columns of every table, in the order in which src/core/config reads them, and the module that holds its rows."""

from dataclasses import dataclass

LANGUAGES = ("English", "Chinese", "ChineseTraditional", "Japanese", "Korean")


@dataclass(frozen=True)
class Table:
    source: str  # the module beside this one whose ROWS fill the table
    columns: str  # names separated by blanks; the key comes first and is not listed
    variants: tuple = ()  # the languages that have a resource of their own


TABLES = {
    "ActivityChallengeRewardTemplate": Table("challenge_rewards", "car gemReward"),
    "ActivityChallengeTemplate": Table("challenges", "rewards levelParam unlimitedWeapon theme"),
    "AITemplate": Table(
        "ai",
        """car VehicleType WL WR WF WB WT HPBase_1 HPBase_2 HPBase_3 waitingDistance mcf_accelerate_duration
        approachDistance approachSpeed radarCastDistance waitDistance waitScale idlingDistance idlingScale
        pursuitDistance pursuitScale sprintDistance sprintScale""",
    ),
    "BloodGrooveTemplate": Table("blood_grooves", "pos scale"),
    "CarStuffTemplate": Table("mounts", "Weapon Trans Zone"),
    "CarTemplate": Table(
        "cars",
        """Index Name Icon ChallengeIcon OpenType OpenLevel UnlockAds PrefabsName accelerateEffect driveEffect
        Characters Passengers BGroove Eji Scf CharacterFlyOutScale Star HP_1 HP_2 HP_3 Power_1 Power_2 Power_3""",
    ),
    "CharacterTemplate": Table("characters", "PrefabsName AniLayerName Trans"),
    "CombKillTemplate": Table("combos", "icon numbericon soundKey", ("Chinese", "ChineseTraditional", "Korean")),
    "EmojiTemplate": Table("emojis", "pos scale play cd"),
    "GlobalTemplate": Table("global_values", "value"),
    "HostTemplate": Table(
        "hosts",
        """car WL WR WF WB WT HPScale mcf_accelerate_sprintForce mcf_accelerate_duration mcf_idle_drive_rpm
        mcf_accelerate_max_rpm mcf_max_rpm mcf_max_motorTorque mcf_accelerate_max_motorTorque mcf_max_brakeTorque""",
    ),
    "LevelInfoTemplate": Table(
        "level_infos",
        """JsonName TireEffectName TraceEffectName AIs SpecificType AIsDirection SkyBox FogColor LevelType UrgentTask
        Box""",
    ),
    "MessageTemplate": Table("messages", "text"),
    "SigninTemplate": Table("signin", "icon weaponReward carReward coinRewardCount gemRewardCount iconScale yOffset"),
    "SoundTemplate": Table("sounds", "ClipPath Delay volume IsLoop"),
    "SpecificTemplate": Table("markers", "pos scale"),
    "StoreTemplate": Table("store", "Slot Index Weapon"),
    "StringTemplate": Table("texts", "text", LANGUAGES[1:]),
    "ThemeTemplate": Table("themes", "Icon Levels"),
    "UrgentTaskTemplate": Table("urgent_tasks", "icon description gemRewardCount type value"),
    "WeaponTemplate": Table(
        "weapons",
        """StoreIcon GiftIcon Intro PrefabsName Characters AttackArea OpenLevel Type UnlockType UnlockCost
        UpgradeCost_1 UpgradeCost_2 UpgradeCost_3 TargetRaidus ResumeTime AddtionTime Duration CD AP_1 AP_2 AP_3
        Power_1 Power_2 Power_3 HP_1 HP_2 HP_3 FireEffect MissileEffect HitEffect FireRotate ShowTriggers""",
    ),
}
