"""The battle scene, which is also the home screen, and the small views that it makes as it runs."""

from . import scene, widgets


def views():
    return {
        "Scenes/GameScene": scene.scene(),
        "Entities/Map/Materials/Transparency01": {"color": "#ffffff50", "blend": "alpha"},
        **widgets.views(),
    }
