"""The optional task of a level. A key is the kind and the count, such as "beat5"."""

# Kind: the counts on offer and the diamonds that each pays.
TASKS = {
    "accelerate": {2: 10, 3: 15, 4: 20, 5: 25},
    "beat": {3: 10, 4: 10, 5: 15, 6: 15, 8: 20, 10: 25},
    "gem": {2: 10, 3: 15, 4: 20, 5: 25},  # diamond carriers destroyed
    "hitObstacle": {3: 10, 5: 15, 8: 20, 10: 25},
}

ROWS = {
    f"{kind}{count}": dict(icon=f"task_{kind}", description=f"@task_{kind}", gemRewardCount=pay, type=kind, value=count)
    for kind, pays in TASKS.items()
    for count, pay in pays.items()
}
