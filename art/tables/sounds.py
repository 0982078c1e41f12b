"""The sound keys. Each one's volume, delay and loop flag stand beside its recipe in art/sound."""

from sound import SOUNDS

ROWS = {
    entry.key: dict(ClipPath=entry.clip_path, Delay=entry.delay, volume=round(entry.volume, 2), IsLoop=entry.loop)
    for entry in sorted(SOUNDS, key=lambda entry: entry.key)
}
