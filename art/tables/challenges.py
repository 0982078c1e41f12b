"""The challenge: nine levels in one run."""

from . import challenge_rewards

ROWS = {
    "1001": dict(
        rewards=list(challenge_rewards.ROWS),
        levelParam=[8, 10, 12, 15, 18, 21, 24, 27, 30],  # each is as hard as this ordinary level
        unlimitedWeapon=[0, 0, 1, 0, 0, 1, 0, 0, 1],
        theme="T1001",
    )
}
