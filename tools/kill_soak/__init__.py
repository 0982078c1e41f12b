"""The kill soak, `tools/kill-soak`: the game's tables (tables), the rounds it plays (rounds), playing and killing them
(playing), the judge (judge), a failed round's kept folder (kept), the figures (report), and the soak that runs them
(soak)."""
