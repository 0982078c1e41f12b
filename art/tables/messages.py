"""The reminders that the phone shows a player who has stayed away."""

ROWS = {f"notify:{day}": f"@notify_{day}" for day in ("nextday", "thirdday", "fourthday")}
