"""The reminders that the phone shows a player who has stayed away."""

ROWS = {"notify:nextday": "@notify1", "notify:thirdday": "@notify2", "notify:fourthday": "@notify3"}
