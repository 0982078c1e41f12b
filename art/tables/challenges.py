"""The challenge: nine levels in one run."""

from . import challenge_rewards

ROWS = {
    "1001": dict(
        rewards=list(challenge_rewards.ROWS),
        levelParam=[12, 16, 20, 24, 28, 32, 36, 40, 44],  # each is as hard as this ordinary level
        unlimitedWeapon=[0, 0, 1, 0, 0, 1, 0, 0, 1],
        theme="T1001",
    )
}
